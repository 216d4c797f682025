#pragma once

// ExitTile: an exit cell that takes vehicles of one colour travelling one way.

#include "engine/core/CallbackList.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/board/ColorType.h"
#include "game/board/IBoardExit.h"
#include "game/board/ITargetInteractable.h"
#include "game/board/MoveDirection.h"

namespace Kestrel {

class ExitHandler;
class MovableTile;

// An exit cell: takes vehicles of one colour that travel in one direction
// off the board. Accepting a vehicle while the turn is planned arranges its
// removal for the moment it stops.
class ExitTile : public Engine::Component, public ITargetInteractable, public IBoardExit {
public:
    static void Describe(Engine::TypeDescription<ExitTile>& type);

    Kestrel::ColorType TargetColor = Kestrel::ColorType::Red;
    // An exit set to None takes no vehicle.
    MoveDirection ExitDirection = MoveDirection::None;
    Engine::BoundEvent onCarInExit;
    Engine::CallbackList<MovableTile*> onCarExiting = Engine::CallbackList<MovableTile*>::WithEmptySubscriber();

    void Init(ExitHandler* handler);

    bool CheckMovable(MovableTile* tile, MoveDirection direction) override;
    void SubscribeRemove(MovableTile* tile);

    ExitHandler* Handler() const { return _exitHandler.Get(); }
    // Vehicles the exit handler has taken off the board through this exit.
    int VehiclesTaken() const { return _vehiclesTaken; }

    Engine::Handle<ExitTile> ExitHandle() override { return this; }
    const Engine::SceneNode& BoardNode() const override { return GetNode(); }
    Kestrel::ColorType AcceptedColor() const override { return TargetColor; }
    MoveDirection AcceptedDirection() const override { return ExitDirection; }

private:
    friend class ExitHandler;  // the one that takes vehicles off the board

    Engine::Handle<ExitHandler> _exitHandler;
    int _vehiclesTaken = 0;
};

}  // namespace Kestrel
