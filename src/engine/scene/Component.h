#pragma once

// The base of every behaviour attached to a scene node, with its lifecycle hooks.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/runtime/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace Kestrel::Engine {

class FrameLoop;
class SceneNode;

// Base of every behaviour attached to a scene node. The frame loop calls the
// hooks in this order (see FrameLoop.cpp for the whole frame):
//   OnCreated    once, the first time the node is active in the hierarchy
//                (and no hook hold covers it); then
//   OnEnabled    each time the component becomes active and enabled;
//   OnFirstFrame once, at the first frame after creation, before OnFrame;
//   OnFrame      every frame while active and enabled (a type that does not
//                override it is visited once and then no more: an idle
//                board's frame does not grow with its tiles);
//   OnDisabled   each time it stops being active and enabled;
//   OnDestroyed  once, when destroyed (after OnDisabled if it was enabled).
class Component : public Object {
public:
    ~Component() override;

    SceneNode& GetNode() const { return *_node; }
    FrameLoop& Loop() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsCreated() const { return _state != State::New; }
    bool IsRemoved() const { return _state == State::Destroyed || _removeRequested; }

    // Runs the routine until its first wait; it stops when the node is
    // deactivated or destroyed, or through the handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls the function after a delay of game time, unless this component
    // has been destroyed by then.
    void CallLater(std::function<void()> function, float seconds);
    // Calls an operation that this component's type declares bindable, by
    // name (see OperationRegistry); an unknown name is logged as an error.
    void CallLater(std::string_view operation, float seconds);
    void CancelCalls();

protected:
    Component() = default;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    // The base hook tells the loop that this type has no per-frame work, so
    // an override must not call it.
    virtual void OnFrame();
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class SceneNode;
    friend class FrameLoop;

    enum class State { New, Created, Destroyed };

    // Brings the hooks in line with the node's activity and the enabled flag.
    void Refresh(bool ignoreSceneHold = false);
    void Destroy();
    // Sets _hookEnabled and tells the loop, which keeps its hook lists to match.
    void SetHookEnabled(bool enabled);

    SceneNode* _node = nullptr;
    State _state = State::New;
    bool _enabled = true;
    bool _hookEnabled = false;      // OnEnabled ran without a matching OnDisabled
    bool _firstFrameDone = false;
    bool _removeRequested = false;
    // Kept by the frame loop.
    bool _hasNoFrameHook = false;       // the base OnFrame ran: never visit again
    bool _inFrameList = false;
    bool _awaitsFirstFrame = false;     // in the loop's list of first-frame hooks to run
    std::uint64_t _creationOrder = 0;
};

}  // namespace Kestrel::Engine
