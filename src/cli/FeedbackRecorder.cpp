/*
 * Listens to the loop's audio, haptics, camera shake and particle services and turns each event
 * into one JSON line. The four handlers only pick out the time, name and node path; Add formats
 * and stores the line, so the lines stand in the order the events arrived.
 */
#include "FeedbackRecorder.h"

#include <cstdio>

#include "engine/audio/AudioMixer.h"
#include "engine/camera/CameraShakeService.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Json.h"
#include "engine/haptics/HapticsService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Cli {

// The clock is read here once, and Add subtracts it from later times.
FeedbackRecorder::FeedbackRecorder(Engine::FrameLoop& loop) : _loop(loop), _start(loop.Time().Time()) {
    _loop.Service<Engine::AudioMixer>().onStarted.Subscribe(this, &FeedbackRecorder::Sound);
    _loop.Service<Engine::HapticsService>().onPlayed.Subscribe(this, &FeedbackRecorder::Haptic);
    _loop.Service<Engine::CameraShakeService>().onShake.Subscribe(this, &FeedbackRecorder::Shake);
    _loop.Service<Engine::ParticleWorld>().onPlayed.Subscribe(this, &FeedbackRecorder::Particles);
}

// The services hold this object's address, so each subscription is undone here; the loop must
// therefore outlive the recorder.
FeedbackRecorder::~FeedbackRecorder() {
    _loop.Service<Engine::AudioMixer>().onStarted.Unsubscribe(this, &FeedbackRecorder::Sound);
    _loop.Service<Engine::HapticsService>().onPlayed.Unsubscribe(this, &FeedbackRecorder::Haptic);
    _loop.Service<Engine::CameraShakeService>().onShake.Unsubscribe(this, &FeedbackRecorder::Shake);
    _loop.Service<Engine::ParticleWorld>().onPlayed.Unsubscribe(this, &FeedbackRecorder::Particles);
}

std::string FeedbackRecorder::Text() const {
    std::string text;
    for (const std::string& line : _lines) text += line + "\n";
    return text;
}

void FeedbackRecorder::Sound(const Engine::SoundStart& start) { Add(start.time, "sound", start.clip, start.origin); }

void FeedbackRecorder::Haptic(const Engine::HapticCall& call) {
    Add(call.time, "haptic", call.isVibration ? "Vibration" : std::string(Engine::EnumName(call.kind)), call.origin);
}

void FeedbackRecorder::Shake(const Engine::ShakeCall& call) {
    Add(call.time, "shake", std::string(Engine::EnumName(call.parameters.kind)), call.origin);
}

// This event brings no time of its own, so the loop's current time is used.
void FeedbackRecorder::Particles(const Engine::ParticleSystem& system) {
    Add(_loop.Time().Time(), "particles", system.GetNode().GetName(), system.GetNode().GetPath());
}

void FeedbackRecorder::Add(double time, const char* kind, const std::string& name, const std::string& node) {
    char seconds[32];
    // Four decimals are kept: a start of 2.5 and an event at 3.78333 give "1.2833".
    std::snprintf(seconds, sizeof seconds, "%.4f", time - _start);
    // Name and node go through Json, which adds the quotes and escapes; kind is pasted in as it
    // is, so it must stay a plain literal.
    _lines.push_back(std::string("{\"time\": ") + seconds + ", \"kind\": \"" + kind +
                     "\", \"name\": " + Engine::Json(name).dump() + ", \"node\": " + Engine::Json(node).dump() + "}");
}

}  // namespace Kestrel::Cli
