#pragma once
// The thread on which a vendor SDK delivers its notices (the networks that do not call
// back on the main thread). Tasks run one at a time, in the order they were posted.

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace platform {

class VendorThread {
public:
    explicit VendorThread(std::string name);
    // Tasks still waiting are dropped; the one running is finished first (when the last
    // owner lets go from a task of this very thread, that task finishes after).
    ~VendorThread();
    VendorThread(const VendorThread&) = delete;
    VendorThread& operator=(const VendorThread&) = delete;

    // Safe from any thread, also from a task of this thread.
    void Post(std::function<void()> task);
    // Returns once every task posted before the call has run (tests). Must not be called
    // from a task of this thread.
    void Drain();
    // Lockstep (replays): tasks wait until DrainAll runs them, one thread at a time in
    // the order the threads were made, so what they hand back to the main thread arrives
    // in the same frame and the same order on every run, however the machine schedules.
    static void SetLockstep(bool on);
    // Returns once no vendor thread of the process has a task waiting or running, tasks
    // posted by tasks included (false after `timeoutSeconds`). Replays call it between
    // frames. Not from a vendor task.
    static bool DrainAll(double timeoutSeconds);
    bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }
    const std::string& name() const { return name_; }

    struct State;  // the queue the thread shares (internal)

private:
    static void Loop(const std::shared_ptr<State>& state, const std::string& name);

    std::string name_;
    // Shared with the thread, which may outlive this object by the task that ended it.
    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace platform
