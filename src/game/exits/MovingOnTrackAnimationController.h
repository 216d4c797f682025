#pragma once

// A vehicle's drive from the exit into its truck place.

#include <string>
#include <string_view>

#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Kestrel::Engine {
class ClipPlayer;
class SceneNode;
}  // namespace Kestrel::Engine

namespace Kestrel {

class DriftTween;
class MovableTile;
class MovePositionTween;
class ShakeSidesTween;

// A vehicle's way from the exit into its truck place: once an exit has taken
// it off the board it plays one of two clips (along its facing or against
// it), then drives to the place its truck gave it while drifting, and shakes
// as it settles. The clips call OnEnd when they end; the controller sits on
// the node of the clip player.
class MovingOnTrackAnimationController : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<MovingOnTrackAnimationController>& type);

    // Raised when the vehicle has reached its place.
    Engine::BoundEvent onEndAnimation;

    std::string forwardAnimationName = "MovingOnTruck2";
    std::string backwardAnimationName = "MovingOnTruck1";
    float animationSpeed = 2;
    // In the local frame of the container the vehicle drives into.
    Engine::Vec3 TargetPosition{};
    Engine::Handle<Engine::SceneNode> Parent;
    Engine::Handle<Engine::SceneNode> RotationPivot;
    Engine::Handle<Engine::SceneNode> MovingChild;

    // The node's clip player. Without one the error is logged, this
    // controller is removed and the vehicle makes no exit drive.
    Engine::ClipPlayer* Animation();

    // Subscribed to the vehicle's removal from the board.
    void Play(Engine::Vec3 direction);
    void Play(std::string_view animationName);
    void OnEnd();
    void ResetPosition();
    void DriveToTargetPlace();
    void ShakeSides();
    void SetTarget(Engine::Vec3 target) { TargetPosition = target; }
    // For a truck that has no place to give: after its clip the vehicle
    // stays where it is and settles there.
    void HasNoPlace() { _hasPlace = false; }
    void SetDuration(float duration) { _tweenDuration = duration; }

    float TweenDuration() const { return _tweenDuration; }
    MovePositionTween* ForwardTween() const;

    // Setup from code.
    void SetTile(MovableTile* tile);
    void SetForwardTween(MovePositionTween* tween);
    void SetDrift(DriftTween* drift);
    void SetShakeTween(ShakeSidesTween* shake);
    void SetNodes(Engine::SceneNode* parent, Engine::SceneNode* rotationPivot, Engine::SceneNode* movingChild);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void PlayFromRemoval(Engine::Vec3 direction) { Play(direction); }
    void StopListeningToRemoval();

    Engine::Handle<Engine::ClipPlayer> _animation;
    Engine::Handle<MovableTile> _tile;
    float _tweenDuration = 0.2f;
    Engine::Handle<MovePositionTween> _forwardTween;
    Engine::Handle<DriftTween> _drift;
    Engine::Handle<ShakeSidesTween> _shakeTween;
    Engine::Vec3 _childInitPosition{};
    bool _listensToRemoval = false;
    bool _listensToDrive = false;
    bool _hasPlace = true;
};

}  // namespace Kestrel
