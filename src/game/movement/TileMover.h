#pragma once

// Moves one vehicle along the straight line from its start to its target cell.

#include "engine/math/FloatCurve.h"
#include "engine/math/Vec3.h"
#include "game/movement/IMovable.h"
#include "game/movement/TileBaseController.h"

namespace Kestrel {

class PositionConverter;

// Moves one vehicle along the straight line between its start and target
// cells. The speed curve maps the elapsed fraction of the travel time to the
// travelled fraction of the distance; the travel time is the distance times
// the time per world unit, so every vehicle keeps the same average speed.
class TileMover : public TileBaseController, public IMovable {
public:
    TileMover(MoveableObjectData& data, const PositionConverter& converter, float maxTravelTime);

    TileMover& SetSpeedCoefficients(const Engine::FloatCurve& speedCurve);
    void SetNewTime(float travelTime) { _travelTime = travelTime; }

    // The position at height 0 reached after this step.
    Engine::Vec3 Move(float tick) override;

    float Distance() const { return _distance; }
    // The world positions (height 0) of the start and target cells.
    Engine::Vec3 StartPlace() const { return _startPlace; }
    Engine::Vec3 EndPlace() const { return _endPlace; }

private:
    void SetupParameters(float timePerTile);
    Engine::Vec3 Finish();
    bool IsVehicleGone() const;

    Engine::Vec3 _endPlace{};
    Engine::Vec3 _startPlace{};
    Engine::Vec3 _currPosition{};
    Engine::FloatCurve _speedCurve;
    float _currentPositionCoef = 0;
    float _distance = 0;
    Engine::Vec3 _travelVectorNorm{};
};

}  // namespace Kestrel
