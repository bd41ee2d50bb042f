#include "platform/vendors/VendorThread.h"

#include <exception>

#include "platform/core/Log.h"

namespace platform {

VendorThread::VendorThread(std::string name) : name_(std::move(name)), thread_([this] { Loop(); }) {}

VendorThread::~VendorThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
    // The last owner may let go from a task of this very thread; it cannot wait for itself.
    if (IsCurrent()) thread_.detach();
    else if (thread_.joinable()) thread_.join();
}

void VendorThread::Post(std::function<void()> task) {
    if (!task) return;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void VendorThread::Drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (tasks_.empty() && !busy_); });
}

void VendorThread::Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (stopping_) break;
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        busy_ = true;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            Log::Exception(name_ + ": notice failed: " + e.what());
        } catch (...) {
            Log::Exception(name_ + ": notice failed");
        }
        lock.lock();
        busy_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace platform
