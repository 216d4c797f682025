#pragma once

// MovableTile: a vehicle, where the movement engine meets the vehicle's presentation.

#include "engine/core/CallbackList.h"
#include "engine/data/TypeDescription.h"
#include "engine/math/Vec2i.h"
#include "engine/math/Vec3.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Handle.h"
#include "game/board/BaseTile.h"
#include "game/board/ColorType.h"
#include "game/board/IBoardVehicle.h"
#include "game/board/IInteractable.h"
#include "game/board/MoveDirection.h"

namespace Kestrel {

class IMovableTweenController;
class IRandomModelSelector;

// A vehicle: its colour and board position, and the point where the
// movement engine meets the vehicle's presentation. Feedback components are
// optional; a vehicle without them moves, stops and leaves all the same.
class MovableTile : public BaseTile, public IInteractable, public IBoardVehicle {
public:
    using StartListeners = Engine::CallbackList<Engine::Vec3, MoveDirection, float, float, float>;

    static void Describe(Engine::TypeDescription<MovableTile>& type);

    // (swipeDirection, directionMask, distance, forwardProduct, rightProduct)
    StartListeners onStartMoving = StartListeners::WithEmptySubscriber();
    Engine::CallbackList<> onStopMoving = Engine::CallbackList<>::WithEmptySubscriber();
    Engine::BoundEvent onStopMovingEvent;
    Engine::CallbackList<> onExiting = Engine::CallbackList<>::WithEmptySubscriber();
    // Raised with the world direction of the last move once an exit has
    // taken the vehicle off the board.
    Engine::CallbackList<Engine::Vec3> onRemoveFromMap = Engine::CallbackList<Engine::Vec3>::WithEmptySubscriber();

    Kestrel::ColorType ColorType() const { return _colorType; }
    void SetColorType(Kestrel::ColorType color) { _colorType = color; }
    Engine::Vec2i Position() const override { return _position; }
    using BaseTile::SetPosition;
    void SetPosition(Engine::Vec2i value) override { _position = value; }
    Engine::Handle<MovableTile> VehicleHandle() override { return this; }
    const Engine::SceneNode& BoardNode() const override { return GetNode(); }

    bool IsExiting() const { return isExiting; }
    void IsExiting(bool value);

    // nullptr when the reference is unset, destroyed or not of that kind.
    IMovableTweenController* TweenController() const;
    IRandomModelSelector* Selector() const;
    Engine::Component* Animation() const { return _animation.Get(); }
    Engine::SceneNode* PivotRotation() const { return _pivotRotation.Get(); }
    void SetTweenController(Engine::Component* controller) { _tweenController = controller; }
    void SetSelector(Engine::Component* selector) { _selector = selector; }
    void SetAnimation(Engine::Component* animation) { _animation = animation; }
    void SetPivotRotation(Engine::SceneNode* pivot) { _pivotRotation = pivot; }

    // The facing: the pivot's local rotation applied to +z and to +x.
    Engine::Vec3 Forward() const;
    Engine::Vec3 Right() const;

    void StartMoving(Engine::Vec3 swipeDirection, float distance, MoveDirection directionMask);
    void StopMoving();
    bool RotateTileTowards(Engine::Vec3 swipeDirection);
    bool RotateTileTowards(Engine::Vec3 swipeDirection, float duration);
    void RotateTile();
    void InteractWithInDirection(MoveDirection direction, Engine::Vec3 swipeDirection) override;
    // Called by the exit handler once the vehicle is off the board: later
    // moves reach none of the earlier listeners.
    void Remove();

    Engine::Vec3 CachedSwipeDirection() const { return _cachedSwipeDirection; }

protected:
    void OnFirstFrame() override;

private:
    Engine::Vec2i _position{};
    Kestrel::ColorType _colorType = Kestrel::ColorType::Red;
    Engine::Handle<Engine::Component> _selector;
    Engine::Handle<Engine::Component> _tweenController;
    Engine::Handle<Engine::Component> _animation;
    Engine::Handle<Engine::SceneNode> _pivotRotation;
    bool isExiting = false;
    Engine::Vec3 _cachedSwipeDirection{};
};

}  // namespace Kestrel
