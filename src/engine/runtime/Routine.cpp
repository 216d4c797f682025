/*
 * Connects coroutine suspension to the scheduler: each wait replaces the condition in the awaiting
 * routine's state, which the scheduler tests on its steps. Awaiting another routine runs it at
 * once as a child with the same owner, and the parent suspends only if the child did. Adopt must
 * have set the promise's scheduler and state before the body first runs.
 */
#include "engine/runtime/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/runtime/GameTime.h"
#include "engine/runtime/RoutineScheduler.h"

namespace Kestrel::Engine {

namespace {

// Tiny tolerance so that a wait of k fixed frames does not slip a frame
// through float rounding of the accumulated clock.
constexpr double kClockTolerance = 1e-6;

WaitCondition& WaitOf(Routine::Coroutine coroutine) { return coroutine.promise().state->wait; }

}  // namespace

// Swallowing the exception lets the coroutine reach its final suspend, so it counts as done and an
// awaiting parent goes on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("A routine stopped with an exception: {0}", e.what());
    } catch (...) {
        Log::Error("A routine stopped with an exception");
    }
}

bool Routine::await_suspend(Coroutine parent) {
    RoutineScheduler* scheduler = parent.promise().scheduler;
    auto child = scheduler->Adopt(parent.promise().state->owner, Release());
    scheduler->Resume(*child);
    if (child->done) return false;  // finished without waiting: go straight on
    WaitCondition& wait = WaitOf(parent);
    wait = {};
    wait.kind = WaitCondition::Kind::Routine;
    wait.child = child;
    return true;
}

void WaitSeconds::await_suspend(Routine::Coroutine coroutine) const {
    WaitCondition& wait = WaitOf(coroutine);
    wait = {};
    wait.kind = WaitCondition::Kind::GameTime;
    // At game time 2.0 a wait of 0.5 records 2.499999, so a clock rounded slightly below 2.5 still
    // ends it.
    wait.deadline = coroutine.promise().scheduler->Time().Time() + seconds - kClockTolerance;
}

void WaitRealSeconds::await_suspend(Routine::Coroutine coroutine) const {
    WaitCondition& wait = WaitOf(coroutine);
    wait = {};
    wait.kind = WaitCondition::Kind::RealTime;
    wait.deadline = coroutine.promise().scheduler->Time().RealTimeSinceStartup() + seconds - kClockTolerance;
}

void NextFrame::await_suspend(Routine::Coroutine coroutine) const {
    WaitCondition& wait = WaitOf(coroutine);
    wait = {};
    wait.kind = WaitCondition::Kind::NextFrame;
    // Awaited in frame 7, this records 8, so another step within frame 7 would not resume it.
    wait.frame = coroutine.promise().scheduler->Time().FrameCount() + 1;
}

void WaitUntil::await_suspend(Routine::Coroutine coroutine) const {
    WaitCondition& wait = WaitOf(coroutine);
    wait = {};
    wait.kind = WaitCondition::Kind::Until;
    wait.predicate = predicate;
}

}  // namespace Kestrel::Engine
