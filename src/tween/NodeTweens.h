#pragma once

// Tweens of a scene node's transform, made in the library of the node's
// frame loop. Each tween targets the node: when the node is destroyed the
// tween dies without touching it. Rotations go the shortest way.

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "tween/PunchSettings.h"
#include "tween/ShakeSettings.h"
#include "tween/TweenHandle.h"

namespace Kestrel::Engine {
class SceneNode;
}

namespace Kestrel::Tween {

TweenHandle LocalMove(Engine::SceneNode& node, const Engine::Vec3& end, float duration);
TweenHandle Move(Engine::SceneNode& node, const Engine::Vec3& worldEnd, float duration);
// One axis of the local position; the other axes are left to other tweens.
TweenHandle LocalMoveX(Engine::SceneNode& node, float end, float duration);
TweenHandle LocalMoveY(Engine::SceneNode& node, float end, float duration);
TweenHandle LocalMoveZ(Engine::SceneNode& node, float end, float duration);

// To the rotation of Euler angles in degrees.
TweenHandle LocalRotate(Engine::SceneNode& node, const Engine::Vec3& eulerEnd, float duration);
TweenHandle LocalRotate(Engine::SceneNode& node, const Engine::Quat& end, float duration);

TweenHandle LocalScale(Engine::SceneNode& node, const Engine::Vec3& end, float duration);

TweenHandle PunchLocalPosition(Engine::SceneNode& node, const Engine::Vec3& strength, float duration,
                               const PunchSettings& settings = {});
// strength in Euler degrees about the node's own axes.
TweenHandle PunchLocalRotation(Engine::SceneNode& node, const Engine::Vec3& strength, float duration,
                               const PunchSettings& settings = {});
TweenHandle PunchLocalScale(Engine::SceneNode& node, const Engine::Vec3& strength, float duration,
                            const PunchSettings& settings = {});

TweenHandle ShakeLocalPosition(Engine::SceneNode& node, const Engine::Vec3& strength, float duration,
                               const ShakeSettings& settings = {});
TweenHandle ShakeLocalRotation(Engine::SceneNode& node, const Engine::Vec3& strength, float duration,
                               const ShakeSettings& settings = {});
TweenHandle ShakeLocalScale(Engine::SceneNode& node, const Engine::Vec3& strength, float duration,
                            const ShakeSettings& settings = {});

}  // namespace Kestrel::Tween
