/*
 * Keeps a shared state for each adopted coroutine and moves it on until it is done or stopped.
 * Start runs the first part immediately; later parts run from Step when the recorded wait is over,
 * or from Resume when an awaited child finishes. Stopping only sets a flag, and RemoveFinished
 * later drops the state, whose destructor frees the coroutine.
 */
#include "engine/runtime/RoutineScheduler.h"

#include <algorithm>

#include "engine/runtime/GameTime.h"

namespace Kestrel::Engine {

RoutineScheduler::~RoutineScheduler() {
    // A state can outlive the scheduler through a shared pointer taken from a handle; the flag
    // makes that handle report it as not running.
    for (auto& state : _routines) state->stopped = true;
}

std::shared_ptr<RoutineState> RoutineScheduler::Adopt(const void* owner, Routine::Coroutine coroutine) {
    auto state = std::make_shared<RoutineState>();
    state->coroutine = coroutine;
    state->owner = owner;
    coroutine.promise().scheduler = this;
    coroutine.promise().state = state.get();
    _routines.push_back(state);
    return state;
}

RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine) {
    if (!routine.IsValid()) return {};
    auto state = Adopt(owner, routine.Release());
    Resume(*state);
    // A routine that finished without suspending is dropped here unless a step is in progress;
    // either way its handle reports it as not running.
    RemoveFinished();
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(RoutineState& state) {
    // The running check matters because resuming a coroutine that is not suspended is undefined
    // behaviour.
    if (state.done || state.stopped || state.running) return;
    state.running = true;
    state.coroutine.resume();
    state.running = false;
    if (!state.coroutine.done()) return;
    state.done = true;
    // The routine that awaits this one goes on in the same frame, not a frame
    // later, however deep the nesting.
    if (auto parent = WaitingParentOf(state)) Resume(*parent);
}

std::shared_ptr<RoutineState> RoutineScheduler::WaitingParentOf(const RoutineState& child) const {
    for (auto& state : _routines)
        if (state->wait.kind == WaitCondition::Kind::Routine && state->wait.child.lock().get() == &child)
            return state;
    return nullptr;
}

bool RoutineScheduler::IsWaitOver(const RoutineState& state) const {
    const WaitCondition& wait = state.wait;
    switch (wait.kind) {
        case WaitCondition::Kind::NextFrame: return _time.FrameCount() >= wait.frame;
        case WaitCondition::Kind::GameTime: return _time.Time() >= wait.deadline;
        case WaitCondition::Kind::RealTime: return _time.RealTimeSinceStartup() >= wait.deadline;
        // An empty predicate counts as fulfilled, since calling it would throw.
        case WaitCondition::Kind::Until: return !wait.predicate || wait.predicate();
        case WaitCondition::Kind::Routine: {
            auto child = wait.child.lock();
            // A stopped or freed child also ends the wait, so its parent does not hang.
            return !child || child->done || child->stopped;
        }
    }
    return true;
}

void RoutineScheduler::Step() {
    ++_stepDepth;
    // Routines started during this step are beyond the count and wait for the next one.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count && i < _routines.size(); ++i) {
        // The shared copy stays valid when the resumed routine starts others and the vector
        // reallocates.
        std::shared_ptr<RoutineState> state = _routines[i];
        if (state->done || state->stopped || state->running) continue;
        if (IsWaitOver(*state)) Resume(*state);
    }
    --_stepDepth;
    RemoveFinished();
}

// Follows the wait chain: if A awaits B and B awaits C, stopping A marks all three.
void RoutineScheduler::Stop(RoutineState& state) {
    state.stopped = true;
    // Children of a stopped routine stop with it.
    for (auto& other : _routines) {
        if (other.get() == &state) continue;
        if (state.wait.kind == WaitCondition::Kind::Routine && state.wait.child.lock() == other) Stop(*other);
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto state = handle.State()) Stop(*state);
    RemoveFinished();
}

void RoutineScheduler::StopAll(const void* owner) {
    for (auto& state : _routines)
        if (state->owner == owner) state->stopped = true;
    RemoveFinished();
}

void RoutineScheduler::RemoveFinished() {
    // Erasing during a step would shift later routines to lower indexes, and the loop in Step
    // would pass over some of them.
    if (_stepDepth > 0) return;
    // A routine that is running (it stopped itself) is freed on a later pass.
    std::erase_if(_routines, [](const std::shared_ptr<RoutineState>& s) {
        return (s->done || s->stopped) && !s->running;
    });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(_routines.begin(), _routines.end(), [](auto& s) {
        return !s->done && !s->stopped;
    }));
}

}  // namespace Kestrel::Engine
