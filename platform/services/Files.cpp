/*
 * Reads and replaces whole files, and works out and guards the program's data folder. Writes go to
 * a sibling temporary file that is renamed over the target, and folders missing on the way are
 * made first. The data folder comes from an override, then the environment, then the current
 * directory, and is stripped of other users' access the first time it is handed out. The override,
 * the folder name and the set of tightened folders are function statics under one mutex, so the
 * setters take effect from the next lookup.
 */
#include "platform/services/Files.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Guards the three statics below. It is not recursive, so DataDirectory ends its first lock before
// taking the second.
std::mutex& DirectoryMutex() {
    static std::mutex m;
    return m;
}
std::filesystem::path& DirectoryOverride() {
    static std::filesystem::path p;
    return p;
}
std::string& FolderName() {
    static std::string name = program_invocation_short_name;
    return name;
}

// The data folders tightened in this run: once each is enough.
std::set<std::filesystem::path>& Tightened() {
    static std::set<std::filesystem::path> dirs;
    return dirs;
}

// Takes the group's and others' permissions off the entry (links are left alone).
void DropOthersAccess(const std::filesystem::path& path, std::error_code& ec) {
    // symlink_status looks at the entry itself; changing permissions through a link would alter
    // its target, which may lie outside the folder.
    const auto status = std::filesystem::symlink_status(path, ec);
    if (ec || std::filesystem::is_symlink(status)) return;
    using std::filesystem::perms;
    // Removes bits and adds none: 0755 becomes 0700 and 0644 becomes 0600.
    std::filesystem::permissions(path, perms::group_all | perms::others_all, std::filesystem::perm_options::remove,
                                 ec);
}

bool WriteAllTo(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part of the bytes, so the next round goes on from where this one
        // stopped.
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> Files::ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    // An empty file sets the fail bit on buffer but not on in, so the result is an empty string
    // and not none.
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) CreatePrivateDirectories(path.parent_path());
    std::filesystem::path temp = path;
    temp += ".tmp";
    // A new file is the user's alone; a file replaced keeps the permissions it had.
    struct stat existing {};
    // Looked up before the rename, while the old file's mode can still be read. The mask 07777
    // below drops the file type bits: 0100640 gives 0640.
    const bool replacing = ::stat(path.c_str(), &existing) == 0;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPrivateFileMode);
    if (fd < 0) {
        Log::Error("Files: cannot write " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    // Also over a leftover temporary file, whatever its permissions were.
    ::fchmod(fd, replacing ? existing.st_mode & 07777 : kPrivateFileMode);
    // The data must be on disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    bool ok = WriteAllTo(fd, bytes) && ::fsync(fd) == 0;
    // Kept now because close and unlink may overwrite errno before it is logged.
    int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        ok = false;
    }
    if (!ok) {
        Log::Error("Files: cannot write " + path.string() + ": " + std::strerror(savedErrno));
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    // The file is already replaced here, so a folder that cannot be flushed does not turn the
    // result into a failure.
    return true;
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool Files::Delete(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return !Exists(path);
}

std::filesystem::path Files::DataDirectory() {
    std::filesystem::path dir;
    std::string folder;
    {
        std::lock_guard lock(DirectoryMutex());
        dir = DirectoryOverride();
        folder = FolderName();
    }
    if (dir.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // A variable that is set but empty counts as unset.
        if (xdg && *xdg)
            dir = std::filesystem::path(xdg) / folder;
        else if (home && *home)
            dir = std::filesystem::path(home) / ".local" / "share" / folder;
        else
            dir = std::filesystem::current_path() / (folder + "-data");
    }
    CreatePrivateDirectories(dir);
    std::lock_guard lock(DirectoryMutex());
    // insert reports true only for a folder not yet in the set. The lock is held while the tree is
    // walked, so a second thread gets the path after the tightening.
    if (Tightened().insert(dir).second) TightenTree(dir);
    return dir;
}

bool Files::CreatePrivateDirectories(const std::filesystem::path& dir) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    // Parents come first; the comparison ends the recursion at the root, which is its own parent.
    if (dir.has_parent_path() && dir.parent_path() != dir) CreatePrivateDirectories(dir.parent_path());
    // EEXIST can mean that another process was quicker, or that a plain file has the name;
    // is_directory tells the two apart.
    if (::mkdir(dir.c_str(), kPrivateDirectoryMode) == 0 || errno == EEXIST) return std::filesystem::is_directory(dir, ec);
    Log::Error("Files: cannot make the folder " + dir.string() + ": " + std::strerror(errno));
    return false;
}

void Files::TightenTree(const std::filesystem::path& dir) {
    std::error_code ec;
    DropOthersAccess(dir, ec);
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // A separate error code, so one entry that cannot be changed does not end the walk.
        std::error_code entry;
        DropOthersAccess(it->path(), entry);
    }
}

bool Files::CreatePrivateFile(const std::filesystem::path& path) {
    if (path.has_parent_path()) CreatePrivateDirectories(path.parent_path());
    // Without O_TRUNC an existing file keeps its contents, and O_NOFOLLOW refuses a link as the
    // last part of the path. The mode given here counts only on creation, hence the fchmod after
    // it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kPrivateFileMode);
    if (fd < 0) return false;
    ::fchmod(fd, kPrivateFileMode);
    ::close(fd);
    return true;
}

void Files::SetDataFolderName(std::string name) {
    std::lock_guard lock(DirectoryMutex());
    FolderName() = std::move(name);
}

void Files::SetDataDirectory(const std::filesystem::path& path) {
    std::lock_guard lock(DirectoryMutex());
    DirectoryOverride() = path;
}

}  // namespace platform
