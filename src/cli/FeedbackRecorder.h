#pragma once

// Writes down every sound, haptic, camera shake and particle burst of a
// headless run, in the order they happened, as one JSON object per line:
//   {"time": 1.2833, "kind": "sound", "name": "hit-2", "node": "Sounds"}
// time: game seconds since the recorder was made (make it when the level
// starts); name: the clip, the haptic kind, the shake kind or the particle
// system's node name; node: the path of the node that played it.

#include <string>
#include <vector>

#include "engine/audio/SoundStart.h"
#include "engine/camera/ShakeCall.h"
#include "engine/haptics/HapticCall.h"

namespace Kestrel::Engine {
class FrameLoop;
class ParticleSystem;
}  // namespace Kestrel::Engine

namespace Kestrel::Cli {

class FeedbackRecorder {
public:
    explicit FeedbackRecorder(Engine::FrameLoop& loop);
    ~FeedbackRecorder();
    FeedbackRecorder(const FeedbackRecorder&) = delete;
    FeedbackRecorder& operator=(const FeedbackRecorder&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    // Every line followed by a newline.
    std::string Text() const;

private:
    void Sound(const Engine::SoundStart& start);
    void Haptic(const Engine::HapticCall& call);
    void Shake(const Engine::ShakeCall& call);
    void Particles(const Engine::ParticleSystem& system);
    void Add(double time, const char* kind, const std::string& name, const std::string& node);

    Engine::FrameLoop& _loop;
    double _start;
    std::vector<std::string> _lines;
};

}  // namespace Kestrel::Cli
