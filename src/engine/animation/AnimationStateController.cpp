/*
 * Runs a small state machine over named booleans, where entering a state plays its clip on a
 * ClipPlayer. Enabling the component or setting a boolean makes it enter the default state if it
 * has none, then follow transitions until none is open or the hop limit is reached. _currentState
 * holds the name of the state it is in, and empty means none yet.
 */
#include "engine/animation/AnimationStateController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

// _currentState is not described here, so it is no field of the scene data; the start state comes
// from _defaultState.
void AnimationStateController::Describe(TypeDescription<AnimationStateController>& type) {
    type.Field("_player", &AnimationStateController::_player);
    type.Field("_defaultState", &AnimationStateController::_defaultState);
    type.Field("_parameters", &AnimationStateController::_parameters);
    type.Field("_states", &AnimationStateController::_states);
    type.Field("_transitions", &AnimationStateController::_transitions);
}

void AnimationStateController::SetBool(std::string_view name, bool value) {
    AnimationParameter* parameter = FindParameter(name);
    if (!parameter) {
        Log::Error("{0} has no animation parameter named {1}", GetNode().GetPath(), std::string(name));
        return;
    }
    parameter->value = value;
    // The default state comes first, so a call made before OnEnabled also works: transitions are
    // then judged from a real state and with the new value.
    EnterDefaultStateIfNone();
    FollowTransitions();
}

// An unknown name reads as false and, unlike in SetBool, logs nothing.
bool AnimationStateController::GetBool(std::string_view name) const {
    const AnimationParameter* parameter = FindParameter(name);
    return parameter && parameter->value;
}

void AnimationStateController::AddParameter(std::string name, bool value) {
    _parameters.push_back({std::move(name), value});
}

void AnimationStateController::AddState(std::string name, std::string clip) {
    _states.push_back({std::move(name), std::move(clip)});
}

void AnimationStateController::OnEnabled() {
    EnterDefaultStateIfNone();
    FollowTransitions();
}

// The first match wins, so a second parameter added under the same name is never reached.
AnimationParameter* AnimationStateController::FindParameter(std::string_view name) {
    for (AnimationParameter& parameter : _parameters)
        if (parameter.name == name) return &parameter;
    return nullptr;
}

const AnimationParameter* AnimationStateController::FindParameter(std::string_view name) const {
    return const_cast<AnimationStateController*>(this)->FindParameter(name);
}

const AnimationState* AnimationStateController::FindState(std::string_view name) const {
    for (const AnimationState& state : _states)
        if (state.name == name) return &state;
    return nullptr;
}

// All conditions must hold, so a transition without conditions is open at once. A condition on an
// unknown parameter fails, even one that asks for false.
bool AnimationStateController::ConditionsHold(const AnimationTransition& transition) const {
    for (const AnimationCondition& condition : transition.conditions) {
        const AnimationParameter* parameter = FindParameter(condition.parameter);
        if (!parameter || parameter->value != condition.value) return false;
    }
    return true;
}

const AnimationTransition* AnimationStateController::FirstOpenTransition() const {
    for (const AnimationTransition& transition : _transitions) {
        // An empty from matches whatever state is current, except the transition's own target;
        // otherwise it would enter that state again on each hop and restart its clip.
        const bool leavesCurrent = transition.from.empty() ? transition.to != _currentState
                                                           : transition.from == _currentState;
        if (leavesCurrent && ConditionsHold(transition)) return &transition;
    }
    return nullptr;
}

void AnimationStateController::EnterDefaultStateIfNone() {
    if (!_currentState.empty() || _states.empty()) return;
    // Without a named default the first state is used. A name that matches no state is logged and
    // falls back to the first as well.
    const AnimationState* state = _defaultState.empty() ? &_states.front() : FindState(_defaultState);
    if (!state) {
        Log::Error("{0} has no animation state named {1}", GetNode().GetPath(), _defaultState);
        state = &_states.front();
    }
    Enter(*state);
}

void AnimationStateController::FollowTransitions() {
    // Each state is entered at most once per change, so a cycle of
    // transitions whose conditions all hold cannot spin for ever.
    for (std::size_t hops = 0; hops < _states.size(); ++hops) {
        // Looked up anew on each hop, as Enter has changed the current state. With two states A
        // and B and open transitions both ways, starting in A goes to B, back to A, and stops
        // there after two hops.
        const AnimationTransition* transition = FirstOpenTransition();
        if (!transition) return;
        const AnimationState* next = FindState(transition->to);
        if (!next) {
            Log::Error("{0}: a transition leads to {1}, which is not one of its states", GetNode().GetPath(),
                       transition->to);
            return;
        }
        Enter(*next);
    }
}

void AnimationStateController::Enter(const AnimationState& state) {
    // Set before the clip is looked at, so a state with no clip, or one entered without a player,
    // still becomes current and its transitions count.
    _currentState = state.name;
    if (state.clip.empty()) return;
    if (ClipPlayer* player = Player()) {
        player->Play(state.clip);
    } else {
        Log::Error("{0} has no clip player for state {1}", GetNode().GetPath(), state.name);
    }
}

ClipPlayer* AnimationStateController::Player() {
    // A player that is unset or no longer alive is looked for on this node and kept for later
    // calls. If the node has none the result is null, which Enter logs.
    if (!_player.IsAlive()) _player = GetNode().GetComponent<ClipPlayer>();
    return _player.Get();
}

}  // namespace Kestrel::Engine
