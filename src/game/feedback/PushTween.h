#pragma once

// A side-dependent punch of the target's position.

#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/math/FloatCurve.h"
#include "engine/math/Vec3.h"
#include "game/board/MoveDirection.h"
#include "game/feedback/SideStrenghtPair.h"
#include "game/feedback/SideTable.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"

namespace Kestrel {

// A side-dependent punch of the target's position, for scene data. A side
// is authored in the target's own frame and punches in its parent's frame.
class PushTween : public TweenBase {
public:
    static void Describe(Engine::TypeDescription<PushTween>& type);

    bool SetSide(MoveDirection side);
    // Down when forward is positive, else Up.
    bool SetSide(float forward);
    PushTween& SetDuration(float duration);

    void Execute(bool straight) override;

    const Engine::Vec3& Strength() const { return _strength; }
    // Setup from code.
    void SetSides(std::vector<SideStrenghtPair> sides);

    float _duration = 1;
    Engine::FloatCurve _easeType = Engine::FloatCurve::LinearZeroToOne();

protected:
    void OnCreated() override;

private:
    int _vibrato = 5;
    float _elasticity = 0.2f;
    std::vector<SideStrenghtPair> _sides{{{0, 0, -0.1f}, MoveDirection::Up}, {{0, 0, 0.1f}, MoveDirection::Down}};
    Engine::Vec3 _strength{0, 0, 0.1f};
    SideTable _pairsDic;
};

}  // namespace Kestrel
