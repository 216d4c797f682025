#pragma once

// Moves its own node to a point along a curve, for a vehicle's way into its truck.

#include "engine/data/TypeDescription.h"
#include "engine/math/FloatCurve.h"
#include "engine/math/Vec3.h"
#include "game/feedback/TweenBase.h"

namespace Kestrel {

// Moves its own node (not the base's Target) to a point: a vehicle's drive
// into its truck place, a filled container's rise.
class MovePositionTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<MovePositionTween>& type);

    using TweenBase::SetTarget;
    MovePositionTween& SetTarget(Engine::Vec3 target);
    MovePositionTween& SetDuration(float duration);
    void Execute(bool straight) override;

    const Engine::Vec3& TargetPoint() const { return _targetPoint; }
    float Duration() const { return _duration; }
    void SetEase(Engine::FloatCurve curve) { _easeType = std::move(curve); }
    void SetLocalMove(bool local) { doLocalMove = local; }

private:
    float _duration = 1;
    Engine::FloatCurve _easeType = Engine::FloatCurve::LinearZeroToOne();
    Engine::Vec3 _targetPoint{};
    bool doLocalMove = true;
};

}  // namespace Kestrel
