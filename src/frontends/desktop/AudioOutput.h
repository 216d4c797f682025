#pragma once

// The engine's mixer on SDL's sound device: 48 kHz stereo float samples,
// mixed on the main thread once a frame and queued to the device, so the
// mixer is never touched from SDL's audio thread. Without a device the
// game runs silently (the mixer then moves its sounds on by itself).

#include <memory>
#include <vector>

namespace Kestrel::Engine {
class AudioMixer;
}

namespace Kestrel::Frontends {

class AudioOutput {
public:
    // How much sound is kept queued ahead of the device, in seconds: enough
    // to ride over a slow frame, short enough that a hit is heard on time.
    static constexpr double kQueuedSeconds = 0.06;

    // Nothing when there is no sound device.
    static std::unique_ptr<AudioOutput> Open();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Tops the device's queue up from the mixer (silence while the game is muted).
    void Feed(Engine::AudioMixer& mixer);

private:
    AudioOutput() = default;

    unsigned _device = 0;
    std::vector<float> _buffer;
};

}  // namespace Kestrel::Frontends
