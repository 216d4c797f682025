/*
 * Builds tweens of a node's transform by handing a getter, a setter, an end value or strength, and
 * a duration to the TweenSystem of the node's frame loop. The closures hold a raw SceneNode
 * pointer and touch the node only when they are called. The SetTarget call that ends each chain is
 * therefore essential: TweenCore checks the target before it moves a tween and kills the tween
 * once the target is gone. A new function here needs the same call.
 */
#include "tween/NodeTweens.h"

#include "engine/scene/SceneNode.h"
#include "tween/TweenSystem.h"

namespace Kestrel::Tween {
namespace {

using Engine::Quat;
using Engine::SceneNode;
using Engine::Vec3;

TweenSystem& Library(SceneNode& node) { return TweenSystem::Of(node.Loop()); }

// Captures the pointer by value, so the closure can outlive this call; a reference to the
// parameter would dangle.
auto LocalPositionOf(SceneNode* node) {
    return [node] { return node->GetLocalPosition(); };
}
auto SetLocalPositionOf(SceneNode* node) {
    return [node](const Vec3& v) { node->SetLocalPosition(v); };
}
auto LocalRotationOf(SceneNode* node) {
    return [node] { return node->GetLocalRotation(); };
}
auto SetLocalRotationOf(SceneNode* node) {
    return [node](const Quat& q) { node->SetLocalRotation(q); };
}
auto LocalScaleOf(SceneNode* node) {
    return [node] { return node->GetLocalScale(); };
}
auto SetLocalScaleOf(SceneNode* node) {
    return [node](const Vec3& v) { node->SetLocalScale(v); };
}

TweenHandle LocalMoveAxis(SceneNode& node, int axis, float end, float duration) {
    SceneNode* n = &node;
    return Library(node)
        .To<float>([n, axis] { return n->GetLocalPosition()[axis]; },
                   [n, axis](const float& value) {
                       // The position is read afresh at each step and one component replaced, so
                       // x, y and z tweens can run on the same node together. At (1, 2, 3), axis 1
                       // and value 5 give (1, 5, 3); a position remembered from the start would
                       // undo the other tweens' moves.
                       Vec3 position = n->GetLocalPosition();
                       position[axis] = value;
                       n->SetLocalPosition(position);
                   },
                   end, duration)
        .SetTarget(&node);
}

}  // namespace

TweenHandle LocalMove(SceneNode& node, const Vec3& end, float duration) {
    return Library(node).To<Vec3>(LocalPositionOf(&node), SetLocalPositionOf(&node), end, duration).SetTarget(&node);
}

TweenHandle Move(SceneNode& node, const Vec3& worldEnd, float duration) {
    SceneNode* n = &node;
    return Library(node)
        .To<Vec3>([n] { return n->GetPosition(); }, [n](const Vec3& v) { n->SetPosition(v); }, worldEnd, duration)
        .SetTarget(&node);
}

TweenHandle LocalMoveX(SceneNode& node, float end, float duration) { return LocalMoveAxis(node, 0, end, duration); }
TweenHandle LocalMoveY(SceneNode& node, float end, float duration) { return LocalMoveAxis(node, 1, end, duration); }
TweenHandle LocalMoveZ(SceneNode& node, float end, float duration) { return LocalMoveAxis(node, 2, end, duration); }

// Converts at once and passes on to the Quat overload, so whole turns are lost: (0, 370, 0) ends
// in the same orientation as (0, 10, 0).
TweenHandle LocalRotate(SceneNode& node, const Vec3& eulerEnd, float duration) {
    return LocalRotate(node, Quat::FromEuler(eulerEnd), duration);
}

TweenHandle LocalRotate(SceneNode& node, const Quat& end, float duration) {
    return Library(node).To<Quat>(LocalRotationOf(&node), SetLocalRotationOf(&node), end, duration).SetTarget(&node);
}

TweenHandle LocalScale(SceneNode& node, const Vec3& end, float duration) {
    return Library(node).To<Vec3>(LocalScaleOf(&node), SetLocalScaleOf(&node), end, duration).SetTarget(&node);
}

TweenHandle PunchLocalPosition(SceneNode& node, const Vec3& strength, float duration, const PunchSettings& settings) {
    return Library(node)
        .Punch(std::function<Vec3()>(LocalPositionOf(&node)), SetLocalPositionOf(&node), strength, duration, settings)
        .SetTarget(&node);
}

// The offset is multiplied onto the start rotation as a quaternion, not added to its Euler angles,
// and settings.snapping does not affect it.
TweenHandle PunchLocalRotation(SceneNode& node, const Vec3& strength, float duration, const PunchSettings& settings) {
    return Library(node)
        .Punch(std::function<Quat()>(LocalRotationOf(&node)), SetLocalRotationOf(&node), strength, duration, settings)
        .SetTarget(&node);
}

// The strength is added to the start scale, not multiplied: from scale 1 with strength 0.5,
// vibrato 1 and elasticity 1, an axis goes to 1.5, then 0.75, then back to 1.
TweenHandle PunchLocalScale(SceneNode& node, const Vec3& strength, float duration, const PunchSettings& settings) {
    return Library(node)
        .Punch(std::function<Vec3()>(LocalScaleOf(&node)), SetLocalScaleOf(&node), strength, duration, settings)
        .SetTarget(&node);
}

TweenHandle ShakeLocalPosition(SceneNode& node, const Vec3& strength, float duration, const ShakeSettings& settings) {
    return Library(node)
        .Shake(std::function<Vec3()>(LocalPositionOf(&node)), SetLocalPositionOf(&node), strength, duration, settings)
        .SetTarget(&node);
}

TweenHandle ShakeLocalRotation(SceneNode& node, const Vec3& strength, float duration, const ShakeSettings& settings) {
    return Library(node)
        .Shake(std::function<Quat()>(LocalRotationOf(&node)), SetLocalRotationOf(&node), strength, duration, settings)
        .SetTarget(&node);
}

TweenHandle ShakeLocalScale(SceneNode& node, const Vec3& strength, float duration, const ShakeSettings& settings) {
    return Library(node)
        .Shake(std::function<Vec3()>(LocalScaleOf(&node)), SetLocalScaleOf(&node), strength, duration, settings)
        .SetTarget(&node);
}

}  // namespace Kestrel::Tween
