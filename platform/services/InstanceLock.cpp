#include "platform/services/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace platform {

InstanceLock::InstanceLock(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Opening an existing lock file changes nothing in it: a copy that finds the folder
    // held leaves every file as it was.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        Log::Warning("InstanceLock: cannot open " + file.string() + ": " + std::strerror(errno));
        return;
    }
    int rc;
    do rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        outcome_ = Outcome::Held;
        return;
    }
    outcome_ = errno == EWOULDBLOCK ? Outcome::HeldByOther : Outcome::Unavailable;
    if (outcome_ == Outcome::Unavailable)
        Log::Warning("InstanceLock: cannot lock " + file.string() + ": " + std::strerror(errno));
    ::close(fd_);
    fd_ = -1;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the lock
}

}  // namespace platform
