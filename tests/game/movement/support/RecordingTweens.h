/*
 * Turns calls on the tween interface into lines of text, kept in call order in one list, so a test
 * can compare a whole sequence at once. Nothing is animated.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/data/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneNode.h"
#include "game/movement/IMovableTweenController.h"

namespace Kestrel::Testing {

// Stands in for a vehicle's feedback animations: records what it is asked,
// and answers RotateTowards with `turns`.
class RecordingTweens : public Engine::Component, public IMovableTweenController {
public:
    void SetupTargets(Engine::SceneNode& target) override { calls.push_back("SetupTargets " + target.GetName()); }
    // The target point is not recorded. The answer is read at the call, so a test sets it
    // beforehand.
    bool RotateTowards(Engine::Vec3) override {
        calls.push_back("RotateTowards");
        return turns;
    }
    // std::to_string writes six decimals: 0.5 is recorded as "Duration 0.500000".
    void SetRotateDuration(float duration) override { calls.push_back("Duration " + std::to_string(duration)); }
    void RotateClockwise() override { calls.push_back("RotateClockwise"); }
    void Shake(MoveDirection side) override { calls.push_back("Shake " + std::string(Engine::EnumName(side))); }
    void Push(MoveDirection side) override { calls.push_back("Push " + std::string(Engine::EnumName(side))); }

    bool turns = true;
    std::vector<std::string> calls;
};

}  // namespace Kestrel::Testing
