#pragma once

// A side-dependent punch of the target's rotation.

#include <vector>

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "game/board/ISideShake.h"
#include "game/board/MoveDirection.h"
#include "game/feedback/SideStrenghtPair.h"
#include "game/feedback/SideTable.h"
#include "engine/scene/SceneNode.h"  // TweenBase::SetTarget needs the complete node
#include "game/feedback/TweenBase.h"
#include "tween/Easing.h"

namespace Kestrel {

// A side-dependent punch of the target's rotation: the shakes, pushes and
// stop bumps of vehicles, the shake of a wall that is hit, and the settle of
// a vehicle in its truck. Every shake starts from and ends at the identity
// rotation, so shakes never add up.
class ShakeSidesTween : public TweenBase, public ISideShake {
public:
    static void Describe(Engine::TypeDescription<ShakeSidesTween>& type);

    // The side's strength becomes the current one; a side without a row
    // gives zero strength (the shake still runs its time) and false.
    bool SetSide(MoveDirection side) override;
    void SetDuration(float duration) { _duration = duration; }
    void ShakeRight();
    void ShakeLeft();

    void Execute(bool straight) override;
    void OnCompleted() override;

    float Duration() const { return _duration; }
    const Engine::Vec3& Strength() const { return _strength; }
    // Setup from code: the rows and the map built from them.
    void SetSides(std::vector<SideStrenghtPair> sides);

protected:
    void OnCreated() override;

private:
    float _duration = 1;
    Tween::Easing _easeType = Tween::Easing::Linear;
    int _vibrato = 5;
    float _elasticity = 0.2f;
    std::vector<SideStrenghtPair> _sides{{{0, 0, 20}, MoveDirection::Left}, {{0, 0, -20}, MoveDirection::Right}};
    Engine::Vec3 _strength{0, 0, 20};
    SideTable _pairsDic;
};

}  // namespace Kestrel
