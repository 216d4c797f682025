#pragma once

// Rolls a vehicle's body while its drift turn plays.

#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/math/FloatCurve.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Handle.h"
#include "game/board/MoveDirection.h"
#include "game/feedback/SideStrenghtPair.h"
#include "game/feedback/SideTable.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"

namespace Kestrel {

class DriftTween;

// Rolls a vehicle's body while its drift turn plays: it follows a
// DriftTween, starts with each of its turns and lasts as long. The body
// always ends a roll level.
class RotateSidesTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<RotateSidesTween>& type);

    bool SetSide(MoveDirection side);
    void SetDuration(float duration) { _duration = duration; }
    void HandleTurn(float turnAngle);

    void Execute(bool straight) override;
    void OnCompleted() override;

    float Duration() const { return _duration; }
    const Engine::Vec3& Strength() const { return _strength; }
    // Setup from code.
    void SetSides(std::vector<SideStrenghtPair> sides);
    void SetRotation(DriftTween* rotation);
    void SetEase(Engine::FloatCurve curve) { _easeType = std::move(curve); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Engine::Handle<DriftTween> _rotation;
    float _duration = 1;
    // Out and back: an easing curve that returns to 0 swings the body out
    // and levels it again within the turn.
    Engine::FloatCurve _easeType = Engine::FloatCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    std::vector<SideStrenghtPair> _sides{{{0, 0, 4}, MoveDirection::Left}, {{0, 0, -4}, MoveDirection::Right}};
    Engine::Vec3 _strength{0, 0, 4};
    SideTable _pairsDic;
    bool _subscribed = false;
};

}  // namespace Kestrel
