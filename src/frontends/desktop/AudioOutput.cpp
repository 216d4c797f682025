/*
 * Opens SDL's default sound device without a callback and, at each Feed, mixes just enough frames
 * to refill its queue to kQueuedSeconds. The destructor closes the device before giving back the
 * audio subsystem that Open started.
 */
#include "frontends/desktop/AudioOutput.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/audio/AudioMixer.h"

namespace Kestrel::Frontends {

using Engine::AudioMixer;

std::unique_ptr<AudioOutput> AudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    SDL_AudioSpec wanted{};
    wanted.freq = AudioMixer::kOutputRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioMixer::kOutputChannels;
    wanted.samples = 1024;
    wanted.callback = nullptr;  // queued from the main thread
    SDL_AudioSpec got{};
    // The last 0 allows no format changes: SDL converts if the hardware differs, so got needs no
    // check.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<AudioOutput> output(new AudioOutput());
    output->_device = device;
    // SDL opens devices paused; without this the queue would never drain.
    SDL_PauseAudioDevice(device, 0);
    return output;
}

AudioOutput::~AudioOutput() {
    if (_device) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Feed(AudioMixer& mixer) {
    mixer.SetOutputAttached(true);
    constexpr std::size_t kFrameBytes = sizeof(float) * AudioMixer::kOutputChannels;
    const std::size_t wanted = static_cast<std::size_t>(kQueuedSeconds * AudioMixer::kOutputRate);
    const std::size_t queued = SDL_GetQueuedAudioSize(_device) / kFrameBytes;
    // Also keeps the unsigned subtraction below from wrapping. At 48 kHz wanted is 2880 frames, so
    // 1000 queued leaves 1880 to mix.
    if (queued >= wanted) return;
    const std::size_t frames = wanted - queued;
    _buffer.assign(frames * AudioMixer::kOutputChannels, 0.0f);
    mixer.Mix(_buffer);
    SDL_QueueAudio(_device, _buffer.data(), static_cast<Uint32>(_buffer.size() * sizeof(float)));
}

}  // namespace Kestrel::Frontends
