/*
 * Keeps a list of voices, each a clip with a fractional read position, and moves them on by one of
 * two paths. While an output is attached, its calls to Mix render the voices and advance them;
 * otherwise a frame system calls Advance, so the same time is not counted twice. Both paths drop
 * voices that have ended or whose clip is gone, and IsPlaying reads what is left.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

AudioMixer::AudioMixer(FrameLoop& loop) : _loop(loop) {
    _frameSystem = _loop.AddFrameSystem([this] {
        if (!_outputAttached) Advance(_loop.Time().UnscaledDeltaTime());
    });
}

// The frame system's callback holds this, so it must not outlive the mixer.
AudioMixer::~AudioMixer() { _loop.RemoveFrameSystem(_frameSystem); }

void AudioMixer::Play(const AudioClip& clip, float volume, bool loop, const void* owner, const SceneNode* origin) {
    // At 1024 entries the oldest 512 go in one erase, so the remaining entries are not shifted on
    // every start.
    if (_starts.size() >= kKeptStarts) _starts.erase(_starts.begin(), _starts.begin() + kKeptStarts / 2);
    SoundStart start{_loop.Time().Time(), clip.ClipName(), origin ? origin->GetPath() : std::string(), loop};
    _starts.push_back(start);
    // An empty clip is recorded and announced but gets no voice: looping it would take fmod by a
    // length of 0.
    if (clip.FrameCount() > 0)
        _voices.push_back({Handle<const AudioClip>(&clip), 0,
                           static_cast<double>(clip.SampleRate()) / kOutputRate, std::max(volume, 0.0f), loop, owner});
    // Listeners get the local copy, which stays valid even if one of them calls Play and _starts
    // reallocates.
    onStarted(start);
}

void AudioMixer::StopOwner(const void* owner) {
    std::erase_if(_voices, [owner](const Voice& voice) { return voice.owner == owner; });
}

bool AudioMixer::IsPlaying(const void* owner) const {
    return std::any_of(_voices.begin(), _voices.end(), [owner](const Voice& voice) { return voice.owner == owner; });
}

float AudioMixer::Limit(float sample) {
    const float size = std::fabs(sample);
    if (size <= kLimiterKnee) return sample;
    // Above the knee the rest of the range is approached but never reached.
    const float room = 1 - kLimiterKnee;
    // The curve joins the knee without a step: a size of 1.0 gives 0.8 + 0.2 * tanh(1), about
    // 0.95.
    const float limited = kLimiterKnee + room * std::tanh((size - kLimiterKnee) / room);
    // For large sums tanh rounds to 1, so the cap keeps the result below full scale.
    return std::copysign(std::min(limited, std::nextafter(1.0f, 0.0f)), sample);
}

void AudioMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const std::size_t frames = out.size() / kOutputChannels;
    for (Voice& voice : _voices) {
        const AudioClip* clip = voice.clip.Get();
        if (!clip) continue;
        const float* samples = clip->Samples().data();
        const std::size_t length = clip->FrameCount();
        const int channels = clip->Channels();
        for (std::size_t frame = 0; frame < frames; ++frame) {
            if (voice.position >= static_cast<double>(length)) {
                if (!voice.loop) break;
                // Keeps the overshoot so the loop stays in time: position 100.5 in a 100-frame
                // clip becomes 0.5.
                voice.position = std::fmod(voice.position, static_cast<double>(length));
            }
            const auto index = static_cast<std::size_t>(voice.position);
            const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
            // The sample after the last is the first again when looping, silence otherwise.
            const std::size_t next = index + 1 < length ? index + 1 : (voice.loop ? 0 : length);
            auto at = [&](std::size_t i, int channel) {
                return i < length ? samples[i * channels + std::min(channel, channels - 1)] : 0.0f;
            };
            for (int channel = 0; channel < kOutputChannels; ++channel) {
                const float a = at(index, channel), b = at(next, channel);
                out[frame * kOutputChannels + channel] += (a + (b - a) * fraction) * voice.volume;
            }
            voice.position += voice.step;
        }
    }
    std::erase_if(_voices, [](const Voice& voice) {
        const AudioClip* clip = voice.clip.Get();
        return !clip || (!voice.loop && voice.position >= static_cast<double>(clip->FrameCount()));
    });
    for (float& sample : out) sample = _muted ? 0.0f : Limit(sample);
}

void AudioMixer::Advance(double seconds) {
    if (seconds <= 0) return;
    for (Voice& voice : _voices) {
        const AudioClip* clip = voice.clip.Get();
        if (!clip) continue;
        // Comes to the clip's own rate times seconds: half a second of a 44100 Hz clip is 22050
        // frames.
        voice.position += voice.step * kOutputRate * seconds;
        const auto length = static_cast<double>(clip->FrameCount());
        if (voice.loop && voice.position >= length) voice.position = std::fmod(voice.position, length);
    }
    std::erase_if(_voices, [](const Voice& voice) {
        const AudioClip* clip = voice.clip.Get();
        return !clip || (!voice.loop && voice.position >= static_cast<double>(clip->FrameCount()));
    });
}

}  // namespace Kestrel::Engine
