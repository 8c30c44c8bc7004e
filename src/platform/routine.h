#pragma once
// Resumable routines as C++20 coroutines. A component starts one with
// StartRoutine; it runs until its first co_await at once, then resumes when
// what it waits for is due. Routines end with their object: deactivating or
// destroying the object, or StopRoutine, destroys the coroutine frame.
//
// @warning A routine's frame holds `this` of its component; never resume or
// keep a Routine outside the scheduler.
#include <coroutine>
#include <functional>
#include <utility>

namespace kv {

/// What a suspended routine waits for.
struct WaitState {
    enum class Kind { NextFrame, NextFixedStep, ScaledSeconds, RealSeconds, Until };
    Kind kind = Kind::NextFrame;
    double seconds = 0;           // length of the wait for the timed kinds
    std::function<bool()> until;  // for Kind::Until
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    /// Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

namespace detail {
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits the given seconds of scaled game time (stands still at time scale 0).
inline detail::WaitAwaiter WaitSeconds(double s) {
    return {{WaitState::Kind::ScaledSeconds, s, {}}};
}
/// Waits the given seconds of real (unscaled) time.
inline detail::WaitAwaiter WaitRealSeconds(double s) {
    return {{WaitState::Kind::RealSeconds, s, {}}};
}
/// Resumes at the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {{WaitState::Kind::NextFrame, 0, {}}};
}
/// Resumes after the next physics step.
inline detail::WaitAwaiter NextFixedStep() {
    return {{WaitState::Kind::NextFixedStep, 0, {}}};
}
/// Resumes at the first frame on which the predicate holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> pred) {
    return {{WaitState::Kind::Until, 0, std::move(pred)}};
}

}  // namespace kv
