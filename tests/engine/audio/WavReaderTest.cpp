/*
 * Checks how the WAV reader handles the extensible header, where the real format sits in a
 * sub-format field. The files are built in memory from little-endian fields, read once as playable
 * PCM, and then with values the reader must refuse. A refusal is a DataError, judged by the byte
 * it names and by its text.
 */
#include "engine/audio/WavReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/data/DataError.h"

namespace Kestrel::Engine {
namespace {

std::string Little(std::uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>((value >> (8 * i)) & 0xFF);
    return text;
}

// A WAVE_FORMAT_EXTENSIBLE file, as many tools write 16-bit PCM: the format
// code 65534, then the sub-format GUID whose first two bytes are the format.
std::string Extensible(std::uint32_t subFormat, std::uint32_t channels, std::uint32_t rate, std::uint32_t bits) {
    // The length is passed because the bytes include zeros; without it the string would end at the
    // first one. With the two sub-format bytes these 14 complete the 16-byte GUID.
    const std::string guidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    // The chunk is 40 bytes: the usual 16, the extension size, and the 22 bytes it announces (2
    // valid bits, 4 channel mask, 2 + 14 GUID). Its content starts at byte 20 of the file, which
    // puts the sub-format at 20 + 24 = 44.
    const std::string fmt = Little(0xFFFE, 2) + Little(channels, 2) + Little(rate, 4) +
                            Little(rate * channels * bits / 8, 4) + Little(channels * bits / 8, 2) + Little(bits, 2) +
                            Little(22, 2) + Little(bits, 2) + Little(channels == 2 ? 3 : 4, 4) +
                            Little(subFormat, 2) + guidTail;
    // Two samples, 16384 and, read as signed, 49152 - 65536 = -16384, giving 0.5 and -0.5.
    const std::string data = Little(0x4000, 2) + Little(0xC000, 2);
    const std::string body = "WAVE" + std::string("fmt ") + Little(fmt.size(), 4) + fmt + "data" +
                             Little(data.size(), 4) + data;
    return "RIFF" + Little(body.size(), 4) + body;
}

TEST(WavReaderTest, SixteenBitPcmWrittenAsExtensibleIsReadThroughItsSubFormat) {
    auto clip = WavReader::Read(Extensible(1, 1, 44100, 16));
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_EQ(clip->Channels(), 1);
    ASSERT_EQ(clip->FrameCount(), 2u);
    EXPECT_FLOAT_EQ(clip->Samples()[0], 0.5f);
    EXPECT_FLOAT_EQ(clip->Samples()[1], -0.5f);
}

// What cannot be played is named: the sub-format, the bits, the channels, a
// sample rate as the unsigned number the file holds.
TEST(WavReaderTest, WhatItCannotPlayIsNamedAtItsByte) {
    struct Case {
        std::string bytes;
        std::string where, what;
    };
    // The first case has both a wrong sub-format and a wrong bit depth, and the sub-format is the
    // one reported. The last rate would print as -1 if it passed through a signed 32-bit number.
    for (const Case& c : {Case{Extensible(3, 1, 44100, 32), "byte 44", "sub-format 3 is not PCM (expected 1)"},
                          Case{Extensible(1, 1, 44100, 24), "byte 34", "24 bits per sample (expected 16)"},
                          Case{Extensible(1, 6, 44100, 16), "byte 22", "6 channels (expected 1 or 2)"},
                          Case{Extensible(1, 1, 0xFFFFFFFFu, 16), "byte 24", "sample rate 4294967295 is out of range"}}) {
        try {
            WavReader::Read(c.bytes);
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const DataError& error) {
            EXPECT_EQ(error.where, c.where) << c.what;
            EXPECT_NE(std::string(error.what()).find(c.what), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Kestrel::Engine
