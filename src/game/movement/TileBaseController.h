#pragma once

// The base of the controllers of a vehicle's motion.

#include "engine/core/CallbackList.h"

namespace Kestrel {

class MoveableObjectData;

// What every controller of a vehicle's motion keeps: whether the motion has
// ended and how much of its time has been used.
class TileBaseController {
public:
    explicit TileBaseController(MoveableObjectData& data) : _data(&data) {}
    virtual ~TileBaseController() = default;
    TileBaseController(const TileBaseController&) = delete;
    TileBaseController& operator=(const TileBaseController&) = delete;

    Engine::CallbackList<> onFinishedMoving = Engine::CallbackList<>::WithEmptySubscriber();

    bool IsOver() const { return _isOver; }
    bool IsInited() const { return _isInited; }
    float TravelTime() const { return _travelTime; }
    float TraveledTime() const { return _traveledTime; }

protected:
    MoveableObjectData* _data;
    bool _isOver = false;
    bool _isInited = false;
    float _travelTime = 0;
    float _traveledTime = 0;
    float _traveledTimeCoef = 0;
};

}  // namespace Kestrel
