/*
 * Drives a component's hooks from its own state and its node's activity. Refresh compares the
 * wanted enabled state with the one last applied and calls the created, enabled or disabled hook
 * for the difference. Destroy runs the closing hooks, then ends the component's routines and
 * delayed calls.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/OperationRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

Component::~Component() {
    // Destroyed without its hooks (the node went away whole): leave no
    // dangling entry in the frame loop.
    if (_node && _state == State::Created) _node->Loop().Unregister(*this);
}

FrameLoop& Component::Loop() const { return _node->Loop(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    Refresh();
}

bool Component::IsActiveAndEnabled() const { return _hookEnabled; }

// Reached when a subclass does not override it: the first call marks the component as lacking a
// per-frame hook, so the loop can drop it from its list.
void Component::OnFrame() {
    _hasNoFrameHook = true;
    Loop().UpdateHookLists(*this);
}

// Callers run the matching hook after this, so a Refresh made inside that hook sees the new flag
// and does not run it twice.
void Component::SetHookEnabled(bool enabled) {
    _hookEnabled = enabled;
    Loop().UpdateHookLists(*this);
}

void Component::Refresh(bool ignoreSceneHold) {
    if (_state == State::Destroyed) return;
    // A new component on an inactive node stays New, so OnCreated waits for a refresh with the
    // node active.
    if (!_node->IsActiveInHierarchy()) {
        if (_hookEnabled) {
            SetHookEnabled(false);
            OnDisabled();
        }
        return;
    }
    if (_state == State::New) {
        bool held = ignoreSceneHold ? false : _node->AreHooksHeld();
        if (held) return;
        // Set before OnCreated, so a nested Refresh cannot create the component a second time.
        _state = State::Created;
        Loop().RegisterCreated(*this);
        OnCreated();
        // OnCreated may have destroyed the component or deactivated its node; enabling must not
        // follow then.
        if (_state != State::Created || !_node->IsActiveInHierarchy()) return;
    }
    const bool shouldBeEnabled = _enabled && !_removeRequested;
    if (shouldBeEnabled && !_hookEnabled) {
        SetHookEnabled(true);
        OnEnabled();
    } else if (!shouldBeEnabled && _hookEnabled) {
        SetHookEnabled(false);
        OnDisabled();
    }
}

void Component::Destroy() {
    if (_state == State::Destroyed) return;
    const bool wasCreated = _state == State::Created;
    if (_hookEnabled) {
        SetHookEnabled(false);
        OnDisabled();
    }
    if (wasCreated) OnDestroyed();
    _state = State::Destroyed;
    FrameLoop& loop = Loop();
    // Comes after the closing hooks, so routines and delayed calls they started are ended too.
    loop.Routines().StopAll(this);
    loop.CancelCalls(*this);
    if (wasCreated) loop.Unregister(*this);
    EndLife();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->IsActiveInHierarchy() || _state == State::Destroyed) {
        Log::Error("Routine could not be started on {0}: its node is inactive", _node->GetPath());
        return {};
    }
    return Loop().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { Loop().Routines().Stop(handle); }

void Component::StopAllRoutines() { Loop().Routines().StopAll(this); }

void Component::CallLater(std::function<void()> function, float seconds) {
    Loop().CallLater(*this, seconds, std::move(function));
}

void Component::CallLater(std::string_view operation, float seconds) {
    const auto* invoker = OperationRegistry::Global().Find(*this, operation);
    if (!invoker) {
        Log::Error("{0} has no operation named {1}", _node->GetPath(), std::string(operation));
        return;
    }
    auto call = *invoker;
    CallLater([this, call] { call(*this); }, seconds);
}

void Component::CancelCalls() { Loop().CancelCalls(*this); }

}  // namespace Kestrel::Engine
