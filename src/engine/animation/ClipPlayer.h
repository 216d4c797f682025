#pragma once

// Plays named clips on the nodes below its own, one at a time, on game time.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Kestrel::Engine {

class SceneNode;

// Plays named clips on the nodes below its own, one clip at a time, on game
// time. The pose is applied at once when a clip starts and then every frame;
// a clip's events run after the pose of their frame is applied. Stopping (or
// the end of a clip) leaves the nodes where the clip put them.
class ClipPlayer : public Component {
public:
    static void Describe(TypeDescription<ClipPlayer>& type);

    // Starts the clip from its beginning, replacing any clip that plays.
    // An unknown name is logged and changes nothing.
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return _current >= 0; }
    bool IsPlaying(std::string_view name) const;
    // The clip playing, or nullptr.
    const AnimationClip* Current() const;
    // Seconds of clip time since the current clip started.
    float Time() const { return _time; }

    AnimationClip* FindClip(std::string_view name);
    const AnimationClip* FindClip(std::string_view name) const;
    // A speed that is not a positive number is logged and not taken: the
    // clip would never end.
    bool SetSpeed(std::string_view name, float speed);
    void AddClip(AnimationClip clip);
    const std::vector<AnimationClip>& Clips() const { return _clips; }

protected:
    void OnFrame() override;

private:
    void Advance(float seconds);
    void AdvanceLooping(float length);
    void Finish(float length);
    void SampleAt(float time);
    // False when an event's call stopped or replaced the playback.
    bool RunEventsUpTo(float time);
    void Invoke(const std::string& operation);
    void ResolveTargets();
    float EffectiveSpeed() const;

    std::vector<AnimationClip> _clips;

    int _current = -1;
    float _time = 0;
    std::size_t _nextEvent = 0;
    // Changes with every start and stop, so a run of events notices that one
    // of its calls started or stopped a clip.
    std::uint64_t _playback = 0;
    std::vector<Handle<SceneNode>> _targets;  // one per track of the current clip
};

}  // namespace Kestrel::Engine
