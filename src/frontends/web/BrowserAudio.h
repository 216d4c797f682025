#pragma once

// The engine's mixer played through the browser (emscripten's OpenAL on Web
// Audio). Browsers let a page start sound only from a touch or a click, so
// the device opens at the first one; until then the mixer runs without an
// output and sounds simply pass. Once open, a few short buffers stay queued
// and each frame refills those the browser has played.

#include <array>
#include <vector>

namespace Kestrel::Engine {
class AudioMixer;
}

namespace Kestrel::Frontends {

class BrowserAudio {
public:
    // 1024 frames at 48 kHz: about 21 ms per buffer, 85 ms queued.
    static constexpr int kFramesPerBuffer = 1024;
    static constexpr int kQueuedBuffers = 4;

    BrowserAudio() = default;
    ~BrowserAudio();
    BrowserAudio(const BrowserAudio&) = delete;
    BrowserAudio& operator=(const BrowserAudio&) = delete;

    // Opens the device (from a touch or click handler); answers whether
    // sound plays. Later calls do nothing.
    bool Open();
    bool IsOpen() const { return _source != 0; }

    // Attaches the mixer and keeps the queue full from it.
    void Pump(Engine::AudioMixer& mixer);
    // The mixer is going away (a new game loop): stop pulling from it.
    void Detach(Engine::AudioMixer& mixer);

private:
    void Fill(Engine::AudioMixer& mixer, unsigned buffer);

    void* _device = nullptr;
    void* _context = nullptr;
    unsigned _source = 0;
    std::array<unsigned, kQueuedBuffers> _buffers{};
    bool _failed = false;
    std::vector<float> _mixed;
    std::vector<short> _samples;
};

}  // namespace Kestrel::Frontends
