#pragma once

// Owns the started waiting routines and resumes them once per frame, in start order.

#include <memory>
#include <vector>

#include "engine/runtime/Routine.h"

namespace Kestrel::Engine {

class GameTime;

// Owns the started routines and resumes them once per frame, in the order
// they were started. Routines started during a step run their first part at
// once and are checked from the next step on.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const GameTime& time) : _time(time) {}
    ~RoutineScheduler();

    RoutineHandle Start(const void* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const void* owner);

    // Resumes every routine whose wait is over.
    void Step();

    std::size_t RunningCount() const;
    const GameTime& Time() const { return _time; }

    // Used by the awaitables and child routines.
    std::shared_ptr<RoutineState> Adopt(const void* owner, Routine::Coroutine coroutine);
    void Resume(RoutineState& state);
    bool IsWaitOver(const RoutineState& state) const;

private:
    void Stop(RoutineState& state);
    std::shared_ptr<RoutineState> WaitingParentOf(const RoutineState& child) const;
    void RemoveFinished();

    const GameTime& _time;
    std::vector<std::shared_ptr<RoutineState>> _routines;
    int _stepDepth = 0;
};

}  // namespace Kestrel::Engine
