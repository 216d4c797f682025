/*
 * Carries one vehicle along the straight line between two cells. The constructor converts both
 * cells to world positions and derives length, direction and duration from them. Each Move call
 * then returns the next position, shaped by the speed curve, until the time is used up or the
 * vehicle is gone; Finish then marks the move over and notifies the listeners.
 */
#include "game/movement/TileMover.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneNode.h"
#include "game/board/PositionConverter.h"
#include "game/movement/MovableTile.h"
#include "game/movement/MoveableObjectData.h"

namespace Kestrel {

using Engine::Vec3;

namespace {

// The converter answers y = -1 when a cell has no world position.
bool IsConverted(const Vec3& world) { return world.y != -1.0f; }

std::string VehicleName(const MoveableObjectData& data) {
    return data.Movable.IsAlive() ? data.Movable->GetNode().GetName() : std::string("a destroyed vehicle");
}

}  // namespace

TileMover::TileMover(MoveableObjectData& data, const PositionConverter& converter, float maxTravelTime)
    : TileBaseController(data) {
    _isInited = true;
    _endPlace = converter.ArrayToWorldPosition(data.End.x, data.End.y);
    if (!IsConverted(_endPlace)) {
        Engine::Log::Error("endPosition not calculated for {0}", VehicleName(data));
        _isInited = false;
    }
    _startPlace = converter.ArrayToWorldPosition(data.Start.x, data.Start.y);
    if (!IsConverted(_startPlace)) {
        Engine::Log::Error("currentPosition not calculated for {0}", VehicleName(data));
        _isInited = false;
    }
    SetupParameters(maxTravelTime);
}

void TileMover::SetupParameters(float timePerTile) {
    if (_data->Movable.IsAlive()) {
        const Vec3 world = _data->Movable->GetNode().GetPosition();
        // Move returns this position if a cell could not be converted.
        _currPosition = {world.x, 0, world.z};
    }
    _distance = Vec3::Distance(_startPlace, _endPlace);
    _travelVectorNorm = (_endPlace - _startPlace).Normalized();
    _traveledTime = 0;
    // Time is per unit of distance, so 3 units at 0.5 take 1.5.
    _travelTime = _distance * timePerTile;
}

TileMover& TileMover::SetSpeedCoefficients(const Engine::FloatCurve& speedCurve) {
    _speedCurve = speedCurve;
    return *this;
}

Vec3 TileMover::Move(float tick) {
    if (_isOver) return _currPosition;
    if (!_isInited) {
        // Without its cells the move can never arrive; ending it at once lets
        // the turn end and input open again. The vehicle stays where it is.
        _isOver = true;
        onFinishedMoving();
        return _currPosition;
    }
    // A move that starts and ends in the same place has zero duration and finishes here, before
    // the division below.
    if (_traveledTime >= _travelTime || IsVehicleGone()) return Finish();

    _traveledTimeCoef = _traveledTime / _travelTime;
    _currentPositionCoef = _speedCurve.Evaluate(_traveledTimeCoef);
    _currPosition = _startPlace + _travelVectorNorm * (_currentPositionCoef * _distance);

    // Added after the position is computed: with duration 1.5 and ticks of 0.5, the calls use
    // times 0 and 0.5, and the third returns _endPlace.
    _traveledTime += tick;
    if (_traveledTime < _travelTime && !IsVehicleGone()) return _currPosition;
    return Finish();
}

Vec3 TileMover::Finish() {
    // Set before the listeners run, so a Move call from one of them returns early instead of
    // finishing twice.
    _isOver = true;
    onFinishedMoving();
    return _endPlace;
}

bool TileMover::IsVehicleGone() const {
    return !_data->Movable.IsAlive() || _data->Movable->GetNode().IsBeingDestroyed();
}

}  // namespace Kestrel
