// The mixer: overlapping sounds, loops, resampling and the limiter; and the
// WAV reader that loads clips.

#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavReader.h"
#include "engine/data/DataError.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

// Returns interleaved stereo as the tests index it: out[2 * i] is the left sample of frame i and
// out[2 * i + 1] the right. Each call takes the mix further, so successive calls hear successive
// frames.
std::vector<float> Pull(AudioMixer& mixer, std::size_t frames) {
    std::vector<float> out(frames * AudioMixer::kOutputChannels);
    mixer.Mix(out);
    return out;
}

class MixerFixture : public ::testing::Test {
protected:
    Testing::TestLoop test;
    // Declared after test because it refers to a service of that loop, and members are initialized
    // in the order of declaration.
    AudioMixer& mixer = test.Loop().Service<AudioMixer>();
};

TEST_F(MixerFixture, OverlappingOneShotsAddUpAndEndOnTheirOwn) {
    AudioClip a(48000, 1, std::vector<float>(100, 0.25f));
    AudioClip b(48000, 1, std::vector<float>(50, 0.125f));
    mixer.Play(a, 1, false, nullptr, nullptr);
    mixer.Play(b, 1, false, nullptr, nullptr);
    // For the first 50 frames both clips sound, 0.25 + 0.125 = 0.375. At frame 60 only the longer
    // one is left, and at frame 110 both are over. Pulling past frame 100 also lets the mixer drop
    // the finished sounds.
    const std::vector<float> out = Pull(mixer, 120);
    EXPECT_FLOAT_EQ(out[0], 0.375f);
    EXPECT_FLOAT_EQ(out[1], 0.375f);  // mono plays on both channels
    EXPECT_FLOAT_EQ(out[2 * 60], 0.25f);
    EXPECT_FLOAT_EQ(out[2 * 110], 0.0f);
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

// Muted, the sound goes on (it ends when it would) but nothing is heard.
TEST_F(MixerFixture, MutedTheSoundsPlayOnInSilence) {
    AudioClip clip(48000, 1, std::vector<float>(100, 0.25f));
    mixer.Play(clip, 1, false, nullptr, nullptr);
    mixer.SetMuted(true);
    const std::vector<float> muted = Pull(mixer, 60);
    for (float sample : muted) ASSERT_EQ(sample, 0.0f);
    EXPECT_EQ(mixer.PlayingCount(), 1u);
    mixer.SetMuted(false);
    // The 60 muted frames were consumed, not held back, so this takes frames 61 to 80 of 100. The
    // 40 pulled next are more than the 20 that remain.
    const std::vector<float> heard = Pull(mixer, 20);
    EXPECT_FLOAT_EQ(heard[0], 0.25f) << "the clip's 61st frame";
    Pull(mixer, 40);
    EXPECT_EQ(mixer.PlayingCount(), 0u) << "it ended at its 100th frame, muted or not";
}

TEST_F(MixerFixture, ALoopStartsOverAndStopsOnlyWhenTold) {
    AudioClip ramp(48000, 1, {0.0f, 0.1f, 0.2f, 0.3f});
    // Only the address matters: it is the key by which IsPlaying and StopOwner find the sound.
    int owner = 0;
    mixer.Play(ramp, 1, true, &owner, nullptr);
    const std::vector<float> out = Pull(mixer, 10);
    // The four-frame ramp begins again at frames 4 and 8, with no gap or repeated sample at the
    // seam.
    const float expected[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.0f, 0.1f, 0.2f, 0.3f, 0.0f, 0.1f};
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(out[2 * i], expected[i]) << "frame " << i;
    // Moves the sounds on without pulling samples; a loop must outlast this as well.
    mixer.Advance(60);
    EXPECT_TRUE(mixer.IsPlaying(&owner));
    mixer.StopOwner(&owner);
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

TEST_F(MixerFixture, AClipOfAnotherRateIsResampledToItsOwnDuration) {
    // 24 kHz: every output frame moves half a clip frame on.
    AudioClip stereo(24000, 2, {0.0f, 0.5f, 0.2f, 0.5f, 0.4f, -0.5f});
    // The clip's frames are (0, 0.5), (0.2, 0.5) and (0.4, -0.5). Output frame n reads clip
    // position n / 2, so frame 1 lies between the first two and frame 3, whose right sample is
    // out[7], between the last two.
    mixer.Play(stereo, 1, false, nullptr, nullptr);
    const std::vector<float> out = Pull(mixer, 8);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[2], 0.1f);  // halfway between the first two left samples
    EXPECT_FLOAT_EQ(out[4], 0.2f);
    EXPECT_FLOAT_EQ(out[7], 0.0f);  // right: halfway from 0.5 to -0.5
    EXPECT_FLOAT_EQ(out[12], 0.0f) << "three clip frames last six output frames";
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

TEST_F(MixerFixture, NoSampleReachesFullScaleHoweverManySoundsPlay) {
    AudioClip loud(48000, 1, std::vector<float>(480, 0.99f));
    AudioClip quiet(48000, 1, std::vector<float>(480, -0.3f));
    // Added up plainly, 32 sounds at 0.99 would reach 31.68, so the limiter has to bring the mix
    // below 1.
    for (int i = 0; i < 32; ++i) mixer.Play(loud, 1, false, nullptr, nullptr);
    for (float sample : Pull(mixer, 480)) ASSERT_LT(std::fabs(sample), 1.0f);
    // The loud clips ended with the 480 frames just pulled. Getting -0.3 back unchanged shows that
    // the limiter leaves quiet samples alone and that no reduction lingers from the loud passage.
    mixer.Play(quiet, 1, false, nullptr, nullptr);
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], -0.3f) << "a quiet mix passes unchanged";
}

TEST_F(MixerFixture, WithoutAnOutputSoundsEndWithTheFramesRealTime) {
    // 4800 frames at 48 kHz last 0.1 s. Nothing calls Mix here, so the loop's own frames must move
    // the sound on: it still plays at 0.05 s and is over by 0.12 s, although the time scale is 0.
    AudioClip tenth(48000, 1, std::vector<float>(4800, 0.1f));
    mixer.Play(tenth, 1, false, nullptr, nullptr);
    test.Loop().Time().SetTimeScale(0);  // the clock of sounds is real time
    test.Seconds(0.05f);
    EXPECT_EQ(mixer.PlayingCount(), 1u);
    test.Seconds(0.07f);
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

// Builds a WAV file with a 16-byte format chunk. The header fields are written as given while the
// samples are always 16-bit, so a test can claim a format, channel count or bit depth that the
// reader must refuse. The fixed layout puts the format at byte 20, the channels at 22, the bits at
// 34 and the data chunk at 36.
std::string Wav(int format, int channels, int rate, int bits, const std::vector<std::int16_t>& samples) {
    // Writes the n low bytes of v, lowest first, as WAV stores numbers: 22050 is 0x5622 and
    // becomes 22 56.
    auto le = [](std::uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    std::string data;
    for (std::int16_t s : samples) data += le(static_cast<std::uint16_t>(s), 2);
    std::string fmt = le(format, 2) + le(channels, 2) + le(rate, 4) + le(rate * channels * 2, 4) +
                      le(channels * 2, 2) + le(bits, 2);
    std::string body = "WAVE" + std::string("fmt ") + le(16, 4) + fmt + "data" + le(data.size(), 4) + data;
    // The RIFF size counts what follows the first eight bytes, which is exactly the body.
    return "RIFF" + le(body.size(), 4) + body;
}

TEST(WavReaderTest, ReadsSixteenBitPcm) {
    auto clip = WavReader::Read(Wav(1, 2, 22050, 16, {0, 16384, -32768, 32767}));
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Channels(), 2);
    // Four samples in two channels make two frames. Samples are scaled by 1/32768, so 16384 reads
    // as 0.5 and -32768 as exactly -1.
    EXPECT_EQ(clip->FrameCount(), 2u);
    EXPECT_FLOAT_EQ(clip->Samples()[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->Samples()[2], -1.0f);
}

TEST(WavReaderTest, RefusesWhatItCannotPlayNamingTheByte) {
    struct Case {
        std::string bytes;
        std::string where, what;
    };
    std::string truncated = Wav(1, 1, 22050, 16, {1, 2, 3});
    // Drops the last sample but leaves the sizes as written: the data chunk announces 6 bytes and
    // only 4 follow. The error is expected at the start of that chunk, byte 36.
    truncated.resize(truncated.size() - 2);
    for (const Case& c : {Case{"RIFX", "byte 0", "not a WAV file"},
                          Case{Wav(3, 1, 22050, 16, {}), "byte 20", "format 3 is not PCM"},
                          Case{Wav(1, 6, 22050, 16, {}), "byte 22", "6 channels"},
                          Case{Wav(1, 1, 22050, 8, {}), "byte 34", "8 bits per sample"},
                          Case{truncated, "byte 36", "runs past the end"}}) {
        try {
            WavReader::Read(c.bytes);
            // Reached only when Read did not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const DataError& error) {
            EXPECT_EQ(error.where, c.where) << c.what;
            EXPECT_NE(std::string(error.what()).find(c.what), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Kestrel::Engine
