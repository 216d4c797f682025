#pragma once

// A vehicle's body language: drift, roll, shakes and pushes on the movement engine's events.

#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/data/TypeDescription.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/board/MoveDirection.h"
#include "game/movement/IMovableTweenController.h"

namespace Kestrel {

class DriftTween;
class MovableTile;
class ShakeSidesTween;
class TweenBase;

// A vehicle's body language: it drift-turns before driving across its own
// axis, shakes when hit from the side, is pushed when hit along its axis and
// bumps or shakes when it comes to rest. Opposite tweens never overlap: a
// push is dropped while the stop bump runs and the other way round, and the
// same for the side shake and the stop shake. A vehicle driving off the
// board plays none of them and raises no event.
class MovableTweenController : public Engine::Component, public IMovableTweenController {
public:
    static void Describe(Engine::TypeDescription<MovableTweenController>& type);

    // Raised with the side of every hit, even when its tween is held back.
    Engine::CallbackList<MoveDirection> onPush = Engine::CallbackList<MoveDirection>::WithEmptySubscriber();
    Engine::CallbackList<MoveDirection> onShake = Engine::CallbackList<MoveDirection>::WithEmptySubscriber();

    void SetupTargets(Engine::SceneNode& target) override;
    bool RotateTowards(Engine::Vec3 swipeDirection) override;
    bool RotateTowards(Engine::Vec3 swipeDirection, float duration);
    void SetRotateDuration(float duration) override;
    void RotateClockwise() override;
    void Shake(MoveDirection moveDirection) override;
    void Push(MoveDirection moveDirection) override;
    void Push(float forwardProduct);
    void StopPush(float forwardProduct);
    void StopShake(MoveDirection moveDirection);
    void SaveStart(Engine::Vec3 swipeDirection, MoveDirection directionMask, float distance, float forwardProduct,
                   float rightProduct);
    void HandleStop();

    float TargetRotation() const { return _targetRotation; }

    // Setup from code.
    void SetTile(MovableTile* tile);
    void SetRotateTween(DriftTween* tween);
    void SetSidesTween(ShakeSidesTween* tween);
    void SetPushTween(ShakeSidesTween* tween);
    void SetStopSidesTween(ShakeSidesTween* tween);
    void SetStopPushTween(ShakeSidesTween* tween);
    void SetTweens(std::vector<Engine::Handle<TweenBase>> tweens) { _tweens = std::move(tweens); }

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    bool IsExiting() const;
    // Plays tween with the side unless its opposite is still running.
    static void PlaySide(ShakeSidesTween* tween, const ShakeSidesTween* opposite, MoveDirection side);

    Engine::Handle<MovableTile> _tile;
    Engine::Handle<DriftTween> _rotateTween;
    Engine::Handle<ShakeSidesTween> _sidesTween;
    Engine::Handle<ShakeSidesTween> _push;
    Engine::Handle<ShakeSidesTween> _stopSidesTween;
    Engine::Handle<ShakeSidesTween> _stopPush;
    std::vector<Engine::Handle<TweenBase>> _tweens;
    float _targetRotation = 0;
    float _distance = 0;
    float _forwardProduct = 0;
    float _rightProduct = 0;
    bool _subscribed = false;
};

}  // namespace Kestrel
