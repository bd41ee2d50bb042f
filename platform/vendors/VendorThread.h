#pragma once
// The thread on which a vendor SDK delivers its notices (the networks that do not call
// back on the main thread). Tasks run one at a time, in the order they were posted.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class VendorThread {
public:
    explicit VendorThread(std::string name);
    // Tasks still waiting are dropped; the one running is finished first.
    ~VendorThread();
    VendorThread(const VendorThread&) = delete;
    VendorThread& operator=(const VendorThread&) = delete;

    // Safe from any thread, also from a task of this thread.
    void Post(std::function<void()> task);
    // Returns once every task posted before the call has run (tests). Must not be called
    // from a task of this thread.
    void Drain();
    bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }
    const std::string& name() const { return name_; }

private:
    void Loop();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
