#pragma once

// A small state machine over named booleans that plays a clip per state.

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationParameter.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/AnimationTransition.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Kestrel::Engine {

class ClipPlayer;

// A small state machine over named boolean parameters: each state plays a
// clip of a clip player, and transitions fire as soon as their conditions
// hold (after a parameter changes, and when the controller is enabled).
// The controller enters its default state (the first state when none is
// named) the first time it is enabled or a parameter is set.
class AnimationStateController : public Component {
public:
    static void Describe(TypeDescription<AnimationStateController>& type);

    // An unknown parameter is logged and changes nothing.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return FindParameter(name) != nullptr; }
    // Empty until the controller has entered a state.
    const std::string& CurrentState() const { return _currentState; }

    // Setup from code.
    void SetPlayer(ClipPlayer* player) { _player = player; }
    void AddParameter(std::string name, bool value);
    void AddState(std::string name, std::string clip);
    void AddTransition(AnimationTransition transition) { _transitions.push_back(std::move(transition)); }
    void SetDefaultState(std::string name) { _defaultState = std::move(name); }

protected:
    void OnEnabled() override;

private:
    AnimationParameter* FindParameter(std::string_view name);
    const AnimationParameter* FindParameter(std::string_view name) const;
    const AnimationState* FindState(std::string_view name) const;
    bool ConditionsHold(const AnimationTransition& transition) const;
    const AnimationTransition* FirstOpenTransition() const;
    void EnterDefaultStateIfNone();
    void FollowTransitions();
    void Enter(const AnimationState& state);
    ClipPlayer* Player();

    Handle<ClipPlayer> _player;  // unset: the clip player on the controller's node
    std::string _defaultState;
    std::vector<AnimationParameter> _parameters;
    std::vector<AnimationState> _states;
    std::vector<AnimationTransition> _transitions;

    std::string _currentState;
};

}  // namespace Kestrel::Engine
