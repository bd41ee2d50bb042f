#pragma once
// How a scripted vendor call answers: with a result, with a failure, after a delay, or
// never. Every answer reaches the caller on the main thread, in the engine's
// main-thread phase, never inside the call that asked.

#include <functional>
#include <string>

namespace platform {

struct VendorReply {
    enum class Kind { Result, Failure, Never };
    Kind kind = Kind::Result;
    std::string value;        // the result, or the failure's error text
    double delaySeconds = 0;  // real seconds before the answer

    static VendorReply Result(std::string value = {}) { return {Kind::Result, std::move(value), 0}; }
    static VendorReply Failure(std::string error) { return {Kind::Failure, std::move(error), 0}; }
    static VendorReply Never() { return {Kind::Never, {}, 0}; }
    // The same answer, given only after the delay.
    VendorReply After(double seconds) const {
        VendorReply r = *this;
        r.delaySeconds = seconds;
        return r;
    }
};

// Runs the answer on the main thread of the current engine: at the next main-thread
// phase, or once the delay has passed. Nothing runs for Never, or without an engine.
void DeliverReply(const VendorReply& reply, std::function<void(const std::string&)> onResult,
                  std::function<void(const std::string&)> onFailure);

// Runs the action on the main thread of the current engine (safe from any thread).
void PostToMainThread(std::function<void()> action);

}  // namespace platform
