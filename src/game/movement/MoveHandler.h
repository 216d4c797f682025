#pragma once

// MoveHandler: runs a turn from an accepted swipe until the last vehicle has arrived.

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/CallbackList.h"
#include "engine/core/PoolAllocator.h"
#include "engine/data/TypeDescription.h"
#include "engine/math/FloatCurve.h"
#include "engine/math/Vec2i.h"
#include "engine/math/Vec3.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/assets/BoolEvent.h"
#include "game/board/MoveDirection.h"
#include "game/board/TilePositionPair.h"
#include "game/movement/AcrossLineChecker.h"
#include "game/movement/InteractionHandler.h"
#include "game/movement/MoveableObjectData.h"

namespace Kestrel {

class Cell;
class MapBuilder;
class MovableTile;
class SwipeDetector;

// Runs a turn: on an accepted swipe it closes input, plans every vehicle's
// target, starts the vehicles' turns, waits for them, writes the board, then
// steps every vehicle each frame until the last has arrived and opens input
// again. Turns never overlap: the input flag stays closed meanwhile.
//
//   idle       input open, IsMoving false   until a swipe is accepted
//   turning    input closed, IsMoving false until the turning wait ends
//   travelling input closed, IsMoving true  until the last record finishes
class MoveHandler : public Engine::Component {
public:
    using DirectionListeners = Engine::CallbackList<MoveDirection>;
    // Gives a record's memory back to the handler's turn memory.
    struct RecordDeleter {
        Engine::BlockPool* pool = nullptr;
        void operator()(MoveableObjectData* record) const { pool->Delete(record); }
    };
    using RecordPointer = std::unique_ptr<MoveableObjectData, RecordDeleter>;

    static void Describe(Engine::TypeDescription<MoveHandler>& type);

    MoveHandler();
    ~MoveHandler() override;

    DirectionListeners onStartMoving = DirectionListeners::WithEmptySubscriber();
    DirectionListeners onEndMoving = DirectionListeners::WithEmptySubscriber();
    bool IsMoving = false;
    // The last world position written to a vehicle.
    Engine::Vec3 position{};

    void Initialize(SwipeDetector* detector, MapBuilder* map);
    void HandleSwipe(Engine::Vec2i moveDirection, MoveDirection direction);
    // Creates and registers a vehicle's motion record; nullptr for a missing
    // or destroyed vehicle and for one that already has a record.
    MoveableObjectData* MoveObject(MovableTile* movable, Engine::Vec2i start, Engine::Vec2i end, bool isExiting);

    std::vector<TilePositionPair>& Movables();
    AcrossLineChecker& MoveController();
    InteractionHandler& InteractionController();

    // Tuning and scene references.
    void SetTravelTime(float secondsPerUnit) { _travelTime = secondsPerUnit; }
    void SetAwaitTime(float seconds) { _awaitTime = seconds; }
    void SetInput(Engine::BoolEvent* input) { _input = input; }
    void SetSpeedCurve(Engine::FloatCurve curve) { _speedCurve = std::move(curve); }
    void SetExitOnRamp(bool isExitOnRamp) { _isExitOnRamp = isExitOnRamp; }
    void SetDebugging(bool isDebugging) { _isDebugging = isDebugging; }
    float TravelTime() const { return _travelTime; }
    float AwaitTime() const { return _awaitTime; }
    bool IsExitOnRamp() const { return _isExitOnRamp; }

    MoveDirection Direction() const { return _direction; }
    Engine::Vec2i SwipeVector() const { return _moveDirection; }
    const std::vector<RecordPointer>& ObjectsToMove() const { return _objectsToMove; }
    const TileTargetDictionary& TileTargets() const { return _tileTargetDictionary; }
    float CountObjectsToRotate() const { return _countObjectsToRotate; }

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Engine::Routine MoveInDirection(Engine::Vec2i moveDirection, MoveDirection direction);
    void PlanVehicle(TilePositionPair& pair, MoveDirection direction, Engine::Vec3 swipeDirection);
    void WriteBoard();
    void StepRecords(float tick);
    void FinishArrivedRecords();
    void EndTurn();

    Engine::BoolEvent& Input();
    void OpenInput();
    Cell* CellAt(Engine::Vec2i position);
    bool IsInEditor() const;

    float _travelTime = 1;
    float _awaitTime = 0.3f;
    Engine::Handle<Engine::BoolEvent> _input;
    Engine::FloatCurve _speedCurve = Engine::FloatCurve::LinearZeroToOne();
    bool _isExitOnRamp = false;
    Engine::Handle<MapBuilder> _map;
    Engine::Handle<SwipeDetector> _swipe;
    bool _isDebugging = false;
    MoveDirection _direction = MoveDirection::None;
    Engine::Vec2i _moveDirection{};
    // The records and the per-vehicle entries of the two tables below: a turn
    // makes several of each per vehicle, and the memory of one turn serves the
    // next, so after the first turn starting one asks the heap for none of
    // them and they stay close together. Declared before its users, which
    // give their memory back when they go.
    Engine::BlockPool _turnMemory;
    // Records still travelling, in the order they were added.
    std::vector<RecordPointer> _objectsToMove;
    // The vehicles of _objectsToMove, so a second record is refused without a search.
    std::unordered_set<const MovableTile*, std::hash<const MovableTile*>, std::equal_to<const MovableTile*>,
                       Engine::PoolAllocator<const MovableTile*>>
        _vehiclesToMove{Engine::PoolAllocator<const MovableTile*>(&_turnMemory)};
    // Records that arrived in the current frame, in arrival order.
    std::vector<RecordPointer> _finishedMove;
    std::vector<Engine::Vec2i> _tilesToRestore;
    TileTargetDictionary _tileTargetDictionary{TileTargetDictionary::allocator_type(&_turnMemory)};
    std::unique_ptr<AcrossLineChecker> _moveController;
    std::unique_ptr<InteractionHandler> _interactionController;
    float _countObjectsToRotate = 0;
    // Used when the scene sets no shared flag, so turns still never overlap.
    std::unique_ptr<Engine::BoolEvent> _ownInput;
};

}  // namespace Kestrel
