#pragma once

// Waiting routines (coroutines) and what they wait for before the frame loop resumes them.

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace Kestrel::Engine {

class RoutineScheduler;

// What a suspended routine waits for before the scheduler resumes it.
struct WaitCondition {
    enum class Kind { NextFrame, GameTime, RealTime, Until, Routine };
    Kind kind = Kind::NextFrame;
    long long frame = 0;       // NextFrame: resume at this frame or later
    double deadline = 0;       // GameTime / RealTime: resume once the clock reaches it
    std::function<bool()> predicate;  // Until
    std::weak_ptr<struct RoutineState> child;  // Routine: resume once it is done
};

// The scheduler's record of one started routine.
struct RoutineState {
    std::coroutine_handle<> coroutine;
    const void* owner = nullptr;
    WaitCondition wait;
    bool done = false;
    bool stopped = false;
    bool running = false;

    ~RoutineState() {
        if (coroutine) coroutine.destroy();
    }
};

// A waiting routine: a coroutine that suspends on the waits below and is
// resumed by the frame loop. Write it as a member function returning Routine
// and start it with Component::StartRoutine:
//
//   Routine EndGameHandler::WaitAndLoad() {
//       co_await WaitSeconds(waitSeconds);
//       _manager->LoadNext();
//   }
//
// A routine may co_await another Routine; it goes on when that one is done.
class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    using Coroutine = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}
    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_coroutine) _coroutine.destroy();
            _coroutine = std::exchange(other._coroutine, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Coroutine Release() { return std::exchange(_coroutine, {}); }
    bool IsValid() const { return static_cast<bool>(_coroutine); }

    // co_await on a routine: runs it as a child of the awaiting routine.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Coroutine parent);
    void await_resume() const noexcept {}

private:
    Coroutine _coroutine;
};

// Refers to a started routine without owning it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    // True while the routine has neither finished nor been stopped.
    bool IsRunning() const {
        auto state = _state.lock();
        return state && !state->done && !state->stopped;
    }
    std::shared_ptr<RoutineState> State() const { return _state.lock(); }

private:
    std::weak_ptr<RoutineState> _state;
};

// Base of the awaitable waits: records the condition in the routine's state.
struct WaitAwaitable {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Waits this many seconds of game time (scaled by the time scale).
struct WaitSeconds : WaitAwaitable {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Routine::Coroutine coroutine) const;
};

// Waits this many seconds of real time, whatever the time scale.
struct WaitRealSeconds : WaitAwaitable {
    explicit WaitRealSeconds(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Routine::Coroutine coroutine) const;
};

// Waits until the next frame's routine step.
struct NextFrame : WaitAwaitable {
    void await_suspend(Routine::Coroutine coroutine) const;
};

// Waits until the condition holds; it is checked once per frame.
struct WaitUntil : WaitAwaitable {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    void await_suspend(Routine::Coroutine coroutine) const;
};

}  // namespace Kestrel::Engine
