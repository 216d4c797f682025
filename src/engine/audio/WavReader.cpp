/*
 * Walks the RIFF chunks from byte 12 and turns the first data chunk into an AudioClip of float
 * samples. The format chunk has to come earlier, because its channel count decides how the data is
 * cut into frames. Other chunks are skipped, and whatever follows the data chunk is not looked at.
 */
#include "engine/audio/WavReader.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/DataError.h"

namespace Kestrel::Engine::WavReader {

namespace {

constexpr int kMaxSampleRate = 384000;

[[noreturn]] void Fail(std::size_t offset, const std::string& what) {
    throw DataError("byte " + std::to_string(offset), what);
}

// Builds the value from the last byte down, so the first byte ends up lowest: 80 BB reads as
// 0xBB80, 48000. The caller must have checked that the bytes exist.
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
        // Comparing with the bytes left avoids a sum that could overflow; the loop condition keeps
        // body within the file.
        if (size > bytes.size() - body) Fail(at, "chunk \"" + std::string(id) + "\" runs past the end of the file");
        if (id == "fmt ") {
            if (size < 16) Fail(at, "the format chunk is too short");
            const std::uint32_t code = Little(bytes, body, 2);
            if (code != 1) Fail(body, "format " + std::to_string(code) + " is not PCM (expected 1)");
            format = Format{static_cast<int>(Little(bytes, body + 2, 2)), static_cast<int>(Little(bytes, body + 4, 4)),
                            static_cast<int>(Little(bytes, body + 14, 2))};
            if (format->channels != 1 && format->channels != 2)
                Fail(body + 2, std::to_string(format->channels) + " channels (expected 1 or 2)");
            // A stored rate of 2^31 or more turns negative in the cast to int and is refused here
            // too.
            if (format->sampleRate <= 0 || format->sampleRate > kMaxSampleRate)
                Fail(body + 4, "sample rate " + std::to_string(format->sampleRate) + " is out of range");
            if (format->bits != 16) Fail(body + 14, std::to_string(format->bits) + " bits per sample (expected 16)");
        } else if (id == "data") {
            if (!format) Fail(at, "the data chunk comes before the format chunk");
            const std::size_t frameBytes = 2 * static_cast<std::size_t>(format->channels);
            // The division drops an incomplete last frame: 10 bytes of stereo give 10 / 4 * 2 = 4
            // samples.
            const std::size_t count = size / frameBytes * format->channels;
            std::vector<float> samples(count);
            // The cast to int16_t restores the sign: 0x8000 becomes -32768, then -1.0.
            for (std::size_t i = 0; i < count; ++i)
                samples[i] = static_cast<float>(static_cast<std::int16_t>(Little(bytes, body + 2 * i, 2))) / 32768.0f;
            return std::make_unique<AudioClip>(format->sampleRate, format->channels, std::move(samples));
        }
        at = body + size + (size & 1u);  // chunks are padded to an even length
    }
    Fail(bytes.size(), "no data chunk");
}

}  // namespace Kestrel::Engine::WavReader
