/*
 * Plays one clip at a time by moving a clock forward each frame, posing the target nodes and
 * calling the operations of the events the clock has reached. Play picks the clip and resolves its
 * tracks to nodes; OnFrame feeds Advance, which wraps a looping clip or ends the others through
 * Finish. An event's call may itself use Play or Stop, so both change _playback, and the code
 * around the events gives up once that number has moved.
 */
#include "engine/animation/ClipPlayer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/OperationRegistry.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

namespace {

bool IsUsableSpeed(float speed) { return std::isfinite(speed) && speed > 0; }

// A looping clip far shorter than one frame would otherwise spin here.
constexpr int kMaxLoopPassesPerFrame = 64;

}  // namespace

void ClipPlayer::Describe(TypeDescription<ClipPlayer>& type) { type.Field("_clips", &ClipPlayer::_clips); }

bool ClipPlayer::Play(std::string_view name) {
    AnimationClip* clip = FindClip(name);
    if (!clip) {
        Log::Error("{0} has no animation clip named {1}", GetNode().GetPath(), std::string(name));
        return false;
    }
    if (!IsUsableSpeed(clip->speed))
        Log::Warning("{0}: clip {1} has speed {2}; it plays at speed 1", GetNode().GetPath(), clip->name, clip->speed);
    // RunEventsUpTo stops at the first event later than the clock and track sampling searches by
    // time, so both need ascending order before playback begins.
    clip->SortByTime();
    ++_playback;
    _current = static_cast<int>(clip - _clips.data());
    _time = 0;
    _nextEvent = 0;
    ResolveTargets();
    // Only the pose is applied here. Events at time 0 wait for the next Advance with a positive
    // step.
    SampleAt(0);
    return true;
}

// Leaves _time alone, so Time() still tells where the clip stopped.
void ClipPlayer::Stop() {
    ++_playback;
    _current = -1;
    _targets.clear();
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const AnimationClip* clip = Current();
    return clip && clip->name == name;
}

const AnimationClip* ClipPlayer::Current() const { return _current >= 0 ? &_clips[_current] : nullptr; }

AnimationClip* ClipPlayer::FindClip(std::string_view name) {
    for (AnimationClip& clip : _clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

const AnimationClip* ClipPlayer::FindClip(std::string_view name) const {
    return const_cast<ClipPlayer*>(this)->FindClip(name);
}

bool ClipPlayer::SetSpeed(std::string_view name, float speed) {
    AnimationClip* clip = FindClip(name);
    if (!clip) {
        Log::Error("{0} has no animation clip named {1}", GetNode().GetPath(), std::string(name));
        return false;
    }
    if (!IsUsableSpeed(speed)) {
        Log::Warning("{0}: speed {1} for clip {2} is not a positive number; it keeps {3}", GetNode().GetPath(),
                     speed, clip->name, clip->speed);
        return false;
    }
    clip->speed = speed;
    return true;
}

void ClipPlayer::AddClip(AnimationClip clip) {
    // The playing clip is held by index, so growing the list is safe.
    _clips.push_back(std::move(clip));
}

void ClipPlayer::OnFrame() { Advance(Loop().Time().DeltaTime()); }

// Clip data can hold a speed that SetSpeed would refuse, and Play only warns about it, so the
// fallback to 1 is applied here.
float ClipPlayer::EffectiveSpeed() const {
    const float speed = _clips[_current].speed;
    return IsUsableSpeed(speed) ? speed : 1.0f;
}

void ClipPlayer::Advance(float seconds) {
    // The negated test also turns away a NaN step, which would spoil _time for the rest of the
    // clip.
    if (_current < 0 || !(seconds > 0)) return;
    const float length = _clips[_current].Length();
    _time += seconds * EffectiveSpeed();
    // A looping clip of length 0 cannot be wrapped, so it ends like one that does not loop.
    if (_clips[_current].loop && length > 0) {
        AdvanceLooping(length);
        return;
    }
    if (_time >= length) {
        Finish(length);
        return;
    }
    SampleAt(_time);
    RunEventsUpTo(_time);
}

void ClipPlayer::AdvanceLooping(float length) {
    // Each pass runs the events left in one round of the clip. With length 2 and _time 5, two
    // passes run events up to 2 and leave _time at 1 for the final pose and events. Past the pass
    // limit, fmod drops the remaining whole rounds at once, and their events do not run.
    for (int pass = 0; _time >= length; ++pass) {
        // After a Play inside an event, _time and _nextEvent belong to the new playback and must
        // not be touched.
        if (!RunEventsUpTo(length)) return;
        _time = pass < kMaxLoopPassesPerFrame ? _time - length : std::fmod(_time, length);
        _nextEvent = 0;
    }
    SampleAt(_time);
    RunEventsUpTo(_time);
}

void ClipPlayer::Finish(float length) {
    _time = length;
    SampleAt(length);
    // Without this return, a clip started by one of the last events would be ended at once by the
    // Stop below.
    if (!RunEventsUpTo(length)) return;
    Stop();
}

void ClipPlayer::SampleAt(float time) {
    const AnimationClip& clip = _clips[_current];
    // FindClip hands out a clip that can be changed, so a playing clip may have more tracks than
    // targets; the extra ones stay idle until the next Play.
    for (std::size_t i = 0; i < clip.tracks.size() && i < _targets.size(); ++i)
        if (SceneNode* node = _targets[i].Get()) clip.tracks[i].Apply(*node, time);
}

bool ClipPlayer::RunEventsUpTo(float time) {
    const std::uint64_t playback = _playback;
    while (_current >= 0 && _nextEvent < _clips[_current].events.size()) {
        const AnimationEvent& event = _clips[_current].events[_nextEvent];
        if (event.time > time) break;
        // Moved on before the call, because a Play inside it sets the cursor to 0 and that value
        // has to stand.
        ++_nextEvent;
        const std::string operation = event.operation;  // the call may change the clip list
        Invoke(operation);
        if (_playback != playback) return false;
    }
    return true;
}

// Calls the operation on each component of the player's own node that has it, not just the first.
// The loop continues even if a call stops the clip; RunEventsUpTo notices that only afterwards.
void ClipPlayer::Invoke(const std::string& operation) {
    const std::string clipName = _clips[_current].name;
    SceneNode& node = GetNode();
    bool found = false;
    // By index: a call may add components to the node.
    for (std::size_t i = 0; i < node.GetComponentCount(); ++i) {
        Component* component = node.GetComponentAt(i);
        if (component->IsRemoved()) continue;
        const OperationRegistry::Invoker* invoker = OperationRegistry::Global().Find(*component, operation);
        if (!invoker) continue;
        found = true;
        const OperationRegistry::Invoker call = *invoker;
        call(*component);
    }
    if (!found)
        Log::Error("{0}: clip {1} calls {2}, which no component on the node has", node.GetPath(), clipName,
                   operation);
}

void ClipPlayer::ResolveTargets() {
    _targets.clear();
    const AnimationClip& clip = _clips[_current];
    for (const AnimationTrack& track : clip.tracks) {
        SceneNode* target = GetNode().Find(track.path);
        if (!target)
            Log::Warning("{0}: clip {1} animates {2}, which is not below the player", GetNode().GetPath(), clip.name,
                         track.path);
        // A missing node still takes a slot, which keeps _targets[i] matched to tracks[i] in
        // SampleAt.
        _targets.emplace_back(target);
    }
}

}  // namespace Kestrel::Engine
