#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the engine once
// per frame. A routine runs at once up to its first wait, then resumes in the
// routine phase of the first frame in which its wait is over. It never resumes
// after its owner is destroyed.
//
// Keep everything a routine touches alive for as long as it may run: take
// arguments by value, and capture only the owner in lambdas that make routines.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace platform {

struct Liveness;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        std::function<bool()> ready;  // the current wait; empty means ready
        std::shared_ptr<RoutineState> state;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using CoHandle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    CoHandle Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine runs it as a child under the same owner; the parent
    // goes on once the child has finished.
    struct ChildAwaiter {
        CoHandle child;
        std::shared_ptr<RoutineState> childState;
        ~ChildAwaiter();
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(CoHandle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release(), nullptr}; }

private:
    explicit Routine(CoHandle h) : handle_(h) {}
    CoHandle handle_;
};

// What the scheduler keeps of a started routine.
struct RoutineState {
    Routine::CoHandle handle;
    std::weak_ptr<Liveness> owner;
    bool done = false;
    bool running = false;         // inside its own resume
    bool stopRequested = false;   // stopped while running: finish once it suspends
};

// A started routine, as its starter sees it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const { return state_ && !state_->done; }
    // Ends the routine; it never resumes.
    void Stop();
    const std::shared_ptr<RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

// Waits. Each sets the suspended routine's readiness test.
namespace detail {
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Seconds of scaled game time (stands still at time scale 0).
struct WaitForSeconds : detail::WaitBase {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    void await_suspend(Routine::CoHandle h) const;
};

// Seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime : detail::WaitBase {
    double seconds;
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    void await_suspend(Routine::CoHandle h) const;
};

// The routine phase of the next frame.
struct NextFrame : detail::WaitBase {
    void await_suspend(Routine::CoHandle h) const;
};

// Until the condition holds (tested once per frame, first in the next frame).
struct WaitUntil : detail::WaitBase {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    void await_suspend(Routine::CoHandle h) const;
};

// While the condition holds.
struct WaitWhile : detail::WaitBase {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    void await_suspend(Routine::CoHandle h) const;
};

// A one-shot signal a routine can wait for (a request done, a view shown).
class Completion {
public:
    Completion() : done_(std::make_shared<bool>(false)) {}
    void Complete() { *done_ = true; }
    bool IsComplete() const { return *done_; }
    WaitUntil Wait() const {
        return WaitUntil([d = done_] { return *d; });
    }

private:
    std::shared_ptr<bool> done_;
};

}  // namespace platform
