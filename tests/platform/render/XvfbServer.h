#pragma once
// A private X server for tests of the real window path: Xvfb on a free display
// number, started by the test and stopped when this object goes. Readiness comes
// through -displayfd, so nothing waits on a timer.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

class XvfbServer {
public:
    XvfbServer() = default;
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    ~XvfbServer() { Stop(); }

    // The Xvfb program on PATH; empty when there is none.
    static std::string Find() {
        const char* path = std::getenv("PATH");
        std::string dirs = path ? path : "/usr/bin:/bin";
        std::size_t start = 0;
        while (start <= dirs.size()) {
            std::size_t end = dirs.find(':', start);
            std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
            std::string candidate = (dir.empty() ? "." : dir) + "/Xvfb";
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return {};
    }

    // Tries display numbers from 90 upwards until one starts; false when none did.
    bool Start(const std::string& program, const std::string& screen = "800x600x24") {
        for (int display = 90; display < 190; ++display) {
            std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
            std::string lock = "/tmp/.X" + std::to_string(display) + "-lock";
            if (access(socket.c_str(), F_OK) == 0 || access(lock.c_str(), F_OK) == 0) continue;
            if (TryStart(program, display, screen)) return true;
        }
        return false;
    }

    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    int Display() const { return display_; }
    std::string DisplayName() const { return std::string(":").append(std::to_string(display_)); }

private:
    bool TryStart(const std::string& program, int display, const std::string& screen) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        std::vector<std::string> args{program, std::string(":").append(std::to_string(display)), "-screen", "0", screen,
                                      "-nolisten", "tcp", "-ac", "-displayfd", std::to_string(fds[1])};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            return false;
        }
        // Xvfb writes its display number once it accepts connections; EOF means it gave up.
        std::string answer;
        pollfd wait{fds[0], POLLIN, 0};
        char buffer[32];
        while (answer.find('\n') == std::string::npos && poll(&wait, 1, 20000) > 0) {
            ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            answer.append(buffer, static_cast<std::size_t>(n));
        }
        close(fds[0]);
        if (answer.find('\n') == std::string::npos) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            return false;
        }
        pid_ = pid;
        display_ = display;
        return true;
    }

    pid_t pid_ = -1;
    int display_ = -1;
};

}  // namespace testing_support
