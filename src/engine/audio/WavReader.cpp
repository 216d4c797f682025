/*
 * Walks the RIFF chunks from byte 12 on, remembers the latest format chunk, and turns the first
 * data chunk after it into float samples for a new AudioClip. Chunks with other ids are stepped
 * over. Little checks no bounds itself, so Read tests the chunk sizes before it reads fields
 * through it. Faults leave through Fail as exceptions, so a caller never gets a partly read clip.
 */
#include "engine/audio/WavReader.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/DataError.h"

namespace Kestrel::Engine::WavReader {

namespace {

constexpr std::uint32_t kMaxSampleRate = 384000;
// WAVE_FORMAT_EXTENSIBLE, and what follows the format code in the GUID of
// every WAVE sub-format (KSDATAFORMAT_SUBTYPE_*).
constexpr std::uint32_t kExtensible = 0xFFFE;
// The explicit length is needed because the text holds zero bytes; without it the view would end
// at the first one.
constexpr std::string_view kSubFormatTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);

[[noreturn]] void Fail(std::size_t offset, const std::string& what) {
    throw DataError("byte " + std::to_string(offset), what);
}

// Builds the value from the last byte down: bytes 44 AC (hex) give 0xAC44, 44100. The unsigned
// cast keeps bytes from 0x80 up from sign-extending over the rest.
std::uint32_t Little(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Format {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

}  // namespace

std::unique_ptr<AudioClip> Read(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        Fail(0, "not a WAV file (expected a RIFF WAVE header)");
    std::optional<Format> format;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition ensures body is within the file, so this subtraction cannot wrap,
        // while body + size could where std::size_t has 32 bits.
        if (size > bytes.size() - body) Fail(at, "chunk \"" + std::string(id) + "\" runs past the end of the file");
        if (id == "fmt ") {
            if (size < 16) Fail(at, "the format chunk is too short");
            const std::uint32_t code = Little(bytes, body, 2);
            if (code == kExtensible) {
                // What many tools write for PCM too: the real format is the
                // sub-format's first two bytes, behind the extension.
                if (size < 40) Fail(at, "the extensible format chunk is too short (" + std::to_string(size) +
                                            " bytes, expected 40)");
                if (bytes.substr(body + 26, 14) != kSubFormatTail)
                    Fail(body + 24, "the sub-format is not a WAVE format (unknown GUID)");
                const std::uint32_t subFormat = Little(bytes, body + 24, 2);
                if (subFormat != 1)
                    Fail(body + 24, "sub-format " + std::to_string(subFormat) + " is not PCM (expected 1)");
            } else if (code != 1) {
                Fail(body, "format " + std::to_string(code) + " is not PCM (expected 1, or 65534 with PCM inside)");
            }
            const std::uint32_t channels = Little(bytes, body + 2, 2);
            const std::uint32_t sampleRate = Little(bytes, body + 4, 4);
            const std::uint32_t bits = Little(bytes, body + 14, 2);
            if (channels != 1 && channels != 2)
                Fail(body + 2, std::to_string(channels) + " channels (expected 1 or 2)");
            if (sampleRate == 0 || sampleRate > kMaxSampleRate)
                Fail(body + 4, "sample rate " + std::to_string(sampleRate) + " is out of range (1 to " +
                                   std::to_string(kMaxSampleRate) + ")");
            if (bits != 16) Fail(body + 14, std::to_string(bits) + " bits per sample (expected 16)");
            format = Format{static_cast<int>(channels), static_cast<int>(sampleRate), static_cast<int>(bits)};
        } else if (id == "data") {
            if (!format) Fail(at, "the data chunk comes before the format chunk");
            const std::size_t frameBytes = 2 * static_cast<std::size_t>(format->channels);
            // The division drops an incomplete last frame: 10 bytes of stereo make 2 frames, so 4
            // samples.
            const std::size_t count = size / frameBytes * format->channels;
            std::vector<float> samples(count);
            // Going through int16 restores the sign: 0xFFFF becomes -1, and 0x8000 becomes exactly
            // -1.0f after the division.
            for (std::size_t i = 0; i < count; ++i)
                samples[i] = static_cast<float>(static_cast<std::int16_t>(Little(bytes, body + 2 * i, 2))) / 32768.0f;
            return std::make_unique<AudioClip>(format->sampleRate, format->channels, std::move(samples));
        }
        // A 5-byte chunk advances by 6. If the final pad byte is absent, at lands past the end and
        // the loop just stops.
        at = body + size + (size & 1u);  // chunks are padded to an even length
    }
    Fail(bytes.size(), "no data chunk");
}

}  // namespace Kestrel::Engine::WavReader
