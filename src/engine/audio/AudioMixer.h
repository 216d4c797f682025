#pragma once

// Mixes every playing sound into 48 kHz stereo float samples. A front-end
// with a sound device pulls buffers with Mix() and says so with
// SetOutputAttached(true). Without an output (headless) the mixer moves its
// sounds on by each frame's real time and mixes nothing, so sounds still end
// when they would have. Either way every start is recorded and announced.
// One per frame loop: loop.Service<AudioMixer>().
//
// Clips of other rates are resampled linearly; a mono clip plays on both
// channels. The sum goes through a soft limiter: quiet mixes pass unchanged
// and no sample ever reaches full scale.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/audio/SoundStart.h"
#include "engine/core/CallbackList.h"
#include "engine/scene/Handle.h"

namespace Kestrel::Engine {

class AudioClip;
class FrameLoop;
class SceneNode;

class AudioMixer {
public:
    static constexpr int kOutputRate = 48000;
    static constexpr int kOutputChannels = 2;
    // Below this level the limiter leaves samples alone.
    static constexpr float kLimiterKnee = 0.8f;
    // The most recent starts kept in Starts().
    static constexpr std::size_t kKeptStarts = 1024;

    explicit AudioMixer(FrameLoop& loop);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    CallbackList<const SoundStart&> onStarted;

    // Starts a clip; owner groups voices so that they can be stopped
    // together (an audio source passes itself).
    void Play(const AudioClip& clip, float volume, bool loop, const void* owner, const SceneNode* origin);
    void StopOwner(const void* owner);
    bool IsPlaying(const void* owner) const;
    std::size_t PlayingCount() const { return _voices.size(); }

    // Fills frames of interleaved stereo (out.size() / 2 frames).
    void Mix(std::span<float> out);
    // Moves every sound on by seconds without mixing.
    void Advance(double seconds);
    void SetOutputAttached(bool attached) { _outputAttached = attached; }
    // Muted, sounds still play on (they end when they would) and Mix gives silence.
    void SetMuted(bool muted) { _muted = muted; }
    bool IsMuted() const { return _muted; }

    const std::vector<SoundStart>& Starts() const { return _starts; }

private:
    struct Voice {
        Handle<const AudioClip> clip;
        double position = 0;  // in the clip's frames
        double step = 1;      // clip frames per output frame
        float volume = 1;
        bool loop = false;
        const void* owner = nullptr;
    };

    static float Limit(float sample);

    FrameLoop& _loop;
    int _frameSystem = 0;
    bool _outputAttached = false;
    bool _muted = false;
    std::vector<Voice> _voices;
    std::vector<SoundStart> _starts;
};

}  // namespace Kestrel::Engine
