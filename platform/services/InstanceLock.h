#pragma once
// One running copy of a program per folder: an advisory lock (flock) on a file in it, which
// the system drops when the process ends, however it ends (a kill included), so a lock
// never outlives its holder.

#include <filesystem>

namespace platform {

class InstanceLock {
public:
    enum class Outcome {
        Held,        // this process holds the folder now
        HeldByOther, // another live process holds it
        Unavailable, // the lock file cannot be made; nothing is held
    };
    // Takes the lock on `file`, created (with its folder) when absent. Never waits.
    explicit InstanceLock(const std::filesystem::path& file);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Outcome outcome() const { return outcome_; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
};

}  // namespace platform
