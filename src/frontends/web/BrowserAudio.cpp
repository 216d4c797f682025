/*
 * Streams the engine's mixer to an OpenAL source through a small ring of buffers. Open creates the
 * device, context, source and buffers; Pump then has to be called regularly to refill what has
 * been played, and Detach empties the queue so that another mixer can take over. A nonzero _source
 * marks the output as open, and Pump does nothing without it.
 */
#include "frontends/web/BrowserAudio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioMixer.h"

namespace Kestrel::Frontends {

namespace {

constexpr int kChannels = Engine::AudioMixer::kOutputChannels;

}  // namespace

// Teardown runs opposite to Open: OpenAL refuses to delete buffers still attached to a source, so
// the source goes first, and the context is released before its device is closed.
BrowserAudio::~BrowserAudio() {
    if (_source != 0) {
        alSourceStop(_source);
        alDeleteSources(1, &_source);
        alDeleteBuffers(kQueuedBuffers, _buffers.data());
    }
    if (_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(_context));
    }
    if (_device) alcCloseDevice(static_cast<ALCdevice*>(_device));
}

bool BrowserAudio::Open() {
    // A failure is remembered, so later touches neither try the device again nor repeat the
    // message.
    if (_source != 0 || _failed) return _source != 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        std::printf("Kestrel: no sound: the browser gave no audio device\n");
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
        _failed = true;
        return false;
    }
    _device = device;
    _context = context;
    alGenSources(1, &_source);
    alGenBuffers(kQueuedBuffers, _buffers.data());
    // Sized once for 1024 frames of interleaved channels; Fill reuses both arrays for every
    // buffer.
    _mixed.assign(static_cast<std::size_t>(kFramesPerBuffer) * kChannels, 0.0f);
    _samples.assign(_mixed.size(), 0);
    return true;
}

void BrowserAudio::Fill(Engine::AudioMixer& mixer, unsigned buffer) {
    mixer.Mix(_mixed);
    std::transform(_mixed.begin(), _mixed.end(), _samples.begin(), [](float sample) {
        // Clamping comes first because loud mixes can pass 1.0, which would not fit a short; 1.0
        // becomes 32767 and -1.0 becomes -32767.
        return static_cast<short>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    });
    alBufferData(buffer, AL_FORMAT_STEREO16, _samples.data(), static_cast<ALsizei>(_samples.size() * sizeof(short)),
                 Engine::AudioMixer::kOutputRate);
    alSourceQueueBuffers(_source, 1, &buffer);
}

void BrowserAudio::Pump(Engine::AudioMixer& mixer) {
    if (_source == 0) return;
    ALint queued = 0;
    alGetSourcei(_source, AL_BUFFERS_QUEUED, &queued);
    if (queued == 0) {
        // First use, or the queue ran dry (the tab was hidden): start afresh.
        mixer.SetOutputAttached(true);
        for (unsigned buffer : _buffers) Fill(mixer, buffer);
        alSourcePlay(_source);
        return;
    }
    ALint played = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &played);
    // Played buffers stay on the queue until taken off, and OpenAL allows refilling them only
    // after that.
    for (; played > 0; --played) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        Fill(mixer, buffer);
    }
    ALint state = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    // A source that runs out of buffers stops and does not resume when more are queued, so it is
    // started again.
    if (state != AL_PLAYING) alSourcePlay(_source);
}

void BrowserAudio::Detach(Engine::AudioMixer& mixer) {
    mixer.SetOutputAttached(false);
    if (_source == 0) return;
    // Stopping marks every queued buffer as processed, so the loop below can take them all off.
    // The next Pump then finds an empty queue and attaches its mixer.
    alSourceStop(_source);
    ALint processed = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
    }
}

}  // namespace Kestrel::Frontends
