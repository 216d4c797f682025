/*
 * Runs one turn per accepted swipe. HandleSwipe closes the input and starts a routine that plans a
 * motion record for each vehicle, waits if some vehicle has to turn first, and then writes the new
 * layout into the map's cells. From then on OnFrame steps the records until the last one arrives,
 * and EndTurn opens the input again. IsMoving is the switch between the two halves: while it is
 * false, OnFrame leaves the records alone.
 */
#include "game/movement/MoveHandler.h"

#include "engine/core/Log.h"
#include "engine/platform/BuildFlags.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneNode.h"
#include "engine/assets/BoolEvent.h"
#include "game/board/Cell.h"
#include "game/board/MapBuilder.h"
#include "game/movement/MovableTile.h"
#include "game/movement/SwipeDetector.h"

namespace Kestrel {

using Engine::Vec2i;
using Engine::Vec3;

namespace {

// Screen x goes to world x, screen y to world z.
Vec3 WorldDirection(Vec2i moveDirection) {
    return {static_cast<float>(moveDirection.x), 0, static_cast<float>(moveDirection.y)};
}

}  // namespace

void MoveHandler::Describe(Engine::TypeDescription<MoveHandler>& type) {
    type.Field("_travelTime", &MoveHandler::_travelTime);
    type.Field("_awaitTime", &MoveHandler::_awaitTime);
    type.Field("_input", &MoveHandler::_input);
    type.Field("_speedCurve", &MoveHandler::_speedCurve);
    type.Field("_isExitOnRamp", &MoveHandler::_isExitOnRamp);
    type.Field("_isDebugging", &MoveHandler::_isDebugging);
    type.Initializer(&MoveHandler::Initialize);
}

MoveHandler::MoveHandler() = default;

MoveHandler::~MoveHandler() = default;

void MoveHandler::Initialize(SwipeDetector* detector, MapBuilder* map) {
    _swipe = detector;
    _map = map;
    if (detector) detector->onSwipe.Subscribe(this, &MoveHandler::HandleSwipe);
    OpenInput();
}

void MoveHandler::OnDestroyed() {
    if (_swipe.IsAlive()) _swipe->onSwipe.Unsubscribe(this, &MoveHandler::HandleSwipe);
}

std::vector<TilePositionPair>& MoveHandler::Movables() {
    static std::vector<TilePositionPair> noVehicles;
    // The shared empty list is cleared on each call, since callers get it by mutable reference and
    // could have added to it.
    if (!_map.IsAlive()) {
        noVehicles.clear();
        return noVehicles;
    }
    return _map->MovableObjects();
}

AcrossLineChecker& MoveHandler::MoveController() {
    // Built on first use and then kept, so it holds the map known at that moment; Initialize has
    // to come first.
    if (!_moveController) _moveController = std::make_unique<AcrossLineChecker>(_map.Get(), _isExitOnRamp);
    return *_moveController;
}

InteractionHandler& MoveHandler::InteractionController() {
    if (!_interactionController) _interactionController = std::make_unique<InteractionHandler>();
    return *_interactionController;
}

Engine::BoolEvent& MoveHandler::Input() {
    // An assigned asset wins while it is alive; otherwise a private event is made on demand, so
    // there is a valid reference to return either way.
    if (_input.IsAlive()) return *_input;
    if (!_ownInput) _ownInput = std::make_unique<Engine::BoolEvent>("Input");
    return *_ownInput;
}

void MoveHandler::OpenInput() {
    if (!Input().IsActive()) Input().IsActive(true);
}

bool MoveHandler::IsInEditor() const { return Loop().Flags().isEditor; }

void MoveHandler::HandleSwipe(Vec2i moveDirection, MoveDirection direction) {
    if (!Input().IsActive()) return;
    if (!_map.IsAlive()) {
        Engine::Log::Error("{0} has no board to move on; the swipe {1} is ignored", GetNode().GetName(),
                           Engine::EnumName(direction));
        return;
    }
    // Closed only after the board check: closing it earlier would leave it shut, with no turn to
    // open it again. Swipes that come during the turn are dropped by the first test.
    Input().IsActive(false);
    StartRoutine(MoveInDirection(moveDirection, direction));
}

Engine::Routine MoveHandler::MoveInDirection(Vec2i moveDirection, MoveDirection direction) {
    _direction = direction;
    _moveDirection = moveDirection;
    MoveController().SetDebug(_isDebugging);
    // Has to precede the planning, because the queries in PlanVehicle pass no direction.
    MoveController().SetDirection(moveDirection, direction);
    _tilesToRestore.clear();
    _objectsToMove.clear();
    _vehiclesToMove.clear();
    _countObjectsToRotate = 0;
    _tileTargetDictionary.clear();
    // Room for every vehicle up front: no growing while they are planned.
    const std::size_t vehicleCount = Movables().size();
    _tilesToRestore.reserve(vehicleCount);
    _objectsToMove.reserve(vehicleCount);
    _vehiclesToMove.reserve(vehicleCount);
    _tileTargetDictionary.reserve(vehicleCount);

    const Vec3 swipeDirection = WorldDirection(moveDirection);
    for (TilePositionPair& pair : Movables()) PlanVehicle(pair, direction, swipeDirection);
    // Holds OnFrame back during the wait, so no vehicle drives off while others are still turning.
    IsMoving = false;

    co_await Engine::WaitSeconds(_countObjectsToRotate > 0 ? _awaitTime : 0.0f);

    IsMoving = true;
    // A turn without records raises no onStartMoving, yet OnFrame still raises onEndMoving for it.
    if (!_objectsToMove.empty()) onStartMoving(direction);
    WriteBoard();
}

void MoveHandler::PlanVehicle(TilePositionPair& pair, MoveDirection direction, Vec3 swipeDirection) {
    MovableTile* vehicle = pair.Tile.Get();
    if (!vehicle) return;
    // All vehicles of a turn share the dictionary, which is emptied when the next turn starts.
    const TargetInteractPair result = MoveController().GetTargetPositionAndOtherInLine(vehicle, _tileTargetDictionary);
    const Vec2i start = vehicle->Position();

    // Start and target are not compared, so a vehicle that cannot advance still gets a record, and
    // its bump is played when that record ends.
    MoveableObjectData* record = MoveObject(vehicle, start, result.Target, result.IsExited);
    if (!record) {
        if (_isDebugging) Engine::Log::Info("{0} stationary", vehicle->GetNode().GetName());
        return;
    }

    // A mover without its cells stays put, so it has no distance or heading.
    const bool isPlaced = record->GetTileMover()->IsInited();
    const Vec3 travel = isPlaced ? record->EndWorld - record->StartWorld : Vec3::Zero();
    vehicle->StartMoving(swipeDirection, travel.Length(), direction);

    // A vehicle leaving over the ramp turns to the swipe direction; the others turn to the line
    // they will travel.
    const Vec3 heading = _isExitOnRamp && result.IsExited ? swipeDirection : travel.Normalized();
    if (vehicle->RotateTileTowards(heading, _awaitTime)) _countObjectsToRotate += 1;

    InteractionController().InteractWith(record, result.Interactable.Get(), direction, swipeDirection);

    if (IsInEditor())
        if (Cell* shown = _map->ListCell(start)) shown->Movable.Reset();

    if (_isDebugging)
        Engine::Log::Info("{0} on {1} : {2} => {3}", vehicle->GetNode().GetName(), Engine::EnumName(direction), start,
                          result.Target);

    _tilesToRestore.push_back(start);
    // The pair takes its target at once, while Cells() keeps the old layout until WriteBoard.
    pair.SetPosition(result.Target);
}

MoveableObjectData* MoveHandler::MoveObject(MovableTile* movable, Vec2i start, Vec2i end, bool isExiting) {
    if (!movable || movable->IsRemoved() || movable->GetNode().IsBeingDestroyed()) return nullptr;
    if (!_map.IsAlive()) return nullptr;
    // Comes after the other tests, so a refused vehicle is not marked as moving. A vehicle already
    // in the set gets no second record; StepRecords takes it out on arrival.
    if (!_vehiclesToMove.insert(movable).second) return nullptr;

    // The deleter points back to _turnMemory, which therefore must outlive every record.
    RecordPointer record(_turnMemory.New<MoveableObjectData>(start, end, movable), RecordDeleter{&_turnMemory});
    record->IsExiting = isExiting;
    movable->IsExiting(isExiting);
    record->SetTileMover(_map->PositionConverter(), _travelTime).SetSpeedCoefficients(_speedCurve);
    _objectsToMove.push_back(std::move(record));
    // The raw pointer stays good when the vector moves its owners around; it ends with the record,
    // after arrival.
    return _objectsToMove.back().get();
}

// With A going from (0,0) to (1,0) and B from (1,0) to (2,0), the first pass empties both starts,
// then the second puts A in (1,0) and B in (2,0).
void MoveHandler::WriteBoard() {
    // Clearing first: a vehicle that moves into a cell another one has just
    // left keeps it.
    for (const Vec2i& left : _tilesToRestore)
        if (Cell* cell = CellAt(left)) cell->Movable.Reset();
    const bool inEditor = IsInEditor();
    for (const auto& record : _objectsToMove) {
        // Such a vehicle leaves the board, so writing it would keep its last cell occupied.
        if (_isExitOnRamp && record->IsExiting) continue;
        if (Cell* cell = CellAt(record->End)) cell->Movable = record->Movable;
        if (inEditor)
            if (Cell* shown = _map->ListCell(record->End)) shown->Movable = record->Movable;
    }
}

void MoveHandler::OnFrame() {
    if (!IsMoving) return;
    if (_objectsToMove.empty()) {
        // A turn without records: nothing will arrive.
        OpenInput();
        onEndMoving(_direction);
        IsMoving = false;
        return;
    }
    StepRecords(Loop().Time().SmoothDeltaTime());
    FinishArrivedRecords();
}

void MoveHandler::StepRecords(float tick) {
    // Arrived records move to _finishedMove; the rest keep their order.
    std::size_t kept = 0;
    // Compacts in place: with A, B and C where B arrives, A stays in slot 0, C moves to slot 1 and
    // the resize leaves two.
    for (std::size_t i = 0; i < _objectsToMove.size(); ++i) {
        RecordPointer& record = _objectsToMove[i];
        if (!record->IsOver()) {
            const Vec3 step = record->Move(tick);
            if (MovableTile* vehicle = record->Movable.Get()) {
                Engine::SceneNode& node = vehicle->GetNode();
                // The node's own height is added, so a step with a y of 0 leaves the vehicle as
                // high as it was.
                position = step + Vec3{0, node.GetPosition().y, 0};
                node.SetPosition(position);
            }
        }
        // Tested again after the step, so a record that ends in this frame is also finished in
        // this frame.
        if (record->IsOver()) {
            // The raw pointer serves only as a key here, and is read before the record is moved
            // away.
            _vehiclesToMove.erase(record->Movable.Raw());
            _finishedMove.push_back(std::move(record));
        }
        else if (kept != i)
            _objectsToMove[kept++] = std::move(record);
        else
            ++kept;
    }
    _objectsToMove.resize(kept);
}

void MoveHandler::FinishArrivedRecords() {
    if (_finishedMove.empty()) return;
    // Stopping may raise events that reach this handler; work on a batch of our own.
    std::vector<RecordPointer> finished = std::move(_finishedMove);
    _finishedMove.clear();
    for (const auto& record : finished) {
        // The vehicle stops first; then the record's listeners play the bumps hung there by
        // InteractionHandler.
        if (MovableTile* vehicle = record->Movable.Get()) vehicle->StopMoving();
        record->onEndMoving();
        record->onEndMoving = Engine::CallbackList<>::WithEmptySubscriber();
    }
    // Vehicles with shorter trips finish in earlier batches; only the batch that leaves no record
    // running ends the turn.
    if (_objectsToMove.empty()) EndTurn();
}

void MoveHandler::EndTurn() {
    // Raised before the input opens and while IsMoving is still true, so listeners see the turn as
    // running.
    onEndMoving(_direction);
    OpenInput();
    IsMoving = false;
}

// Answers null for a cell outside the board as well as for a lost map, so WriteBoard can pass
// targets unchecked.
Cell* MoveHandler::CellAt(Vec2i at) {
    if (!_map.IsAlive()) return nullptr;
    CellArray& cells = _map->Cells();
    return cells.Contains(at) ? &cells[at] : nullptr;
}

}  // namespace Kestrel
