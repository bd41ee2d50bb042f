#include "platform/vendors/VendorThread.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

struct VendorThread::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> tasks;
    bool busy = false;
    bool stopping = false;

    bool Idle() const { return stopping || (tasks.empty() && !busy); }
};

namespace {

// In lockstep only the thread DrainAll opens may run tasks.
std::atomic<bool> g_lockstep{false};
std::atomic<const void*> g_open{nullptr};

// Every vendor thread alive, in the order they were made.
std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<std::shared_ptr<VendorThread::State>>& Registry() {
    static std::vector<std::shared_ptr<VendorThread::State>> states;
    return states;
}

std::vector<std::shared_ptr<VendorThread::State>> Snapshot() {
    std::lock_guard registry(RegistryMutex());
    return Registry();
}

bool MayRun(const VendorThread::State* state) { return !g_lockstep || g_open.load() == state; }

}  // namespace

VendorThread::VendorThread(std::string name)
    : name_(std::move(name)), state_(std::make_shared<State>()),
      thread_([state = state_, name = name_] { Loop(state, name); }) {
    std::lock_guard lock(RegistryMutex());
    Registry().push_back(state_);
}

VendorThread::~VendorThread() {
    {
        std::lock_guard lock(RegistryMutex());
        std::erase(Registry(), state_);
    }
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        state_->tasks.clear();
    }
    state_->wake.notify_all();
    state_->idle.notify_all();
    // The last owner may let go from a task of this very thread; it cannot wait for itself.
    if (IsCurrent()) thread_.detach();
    else if (thread_.joinable()) thread_.join();
}

void VendorThread::Post(std::function<void()> task) {
    if (!task) return;
    // Once the task is queued it may run, and end this thread object, before the wake-up
    // below: the state it shares with the thread outlives the object.
    const std::shared_ptr<State> state = state_;
    {
        std::lock_guard lock(state->mutex);
        if (state->stopping) return;
        state->tasks.push_back(std::move(task));
    }
    state->wake.notify_one();
}

void VendorThread::Drain() {
    std::unique_lock lock(state_->mutex);
    state_->idle.wait(lock, [this] { return state_->Idle(); });
}

void VendorThread::SetLockstep(bool on) {
    g_lockstep = on;
    if (on) return;
    // Threads held at the gate go on by themselves again.
    for (auto& state : Snapshot()) {
        { std::lock_guard lock(state->mutex); }
        state->wake.notify_all();
    }
}

bool VendorThread::DrainAll(double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    // A task may post to another thread; go round until a whole pass finds nothing to do.
    for (bool worked = true; worked;) {
        worked = false;
        for (auto& state : Snapshot()) {
            std::unique_lock lock(state->mutex);
            if (state->Idle()) continue;
            worked = true;
            g_open = state.get();
            state->wake.notify_all();
            const bool settled = state->idle.wait_until(lock, deadline, [&] { return state->Idle(); });
            g_open = nullptr;
            if (!settled) return false;
        }
    }
    return true;
}

void VendorThread::Loop(const std::shared_ptr<State>& state, const std::string& name) {
    std::unique_lock lock(state->mutex);
    while (true) {
        state->wake.wait(lock, [&] { return state->stopping || (!state->tasks.empty() && MayRun(state.get())); });
        if (state->stopping) break;
        auto task = std::move(state->tasks.front());
        state->tasks.pop_front();
        state->busy = true;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            Log::Exception(name + ": notice failed: " + e.what());
        } catch (...) {
            Log::Exception(name + ": notice failed");
        }
        task = nullptr;  // what it holds goes before the task counts as done
        lock.lock();
        state->busy = false;
        if (state->Idle()) state->idle.notify_all();
    }
    state->idle.notify_all();
}

}  // namespace platform
