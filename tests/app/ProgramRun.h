#pragma once
// The program itself, run headless in a process of its own, as the tests of whole runs
// start it.

#include <spawn.h>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempDir.h"

namespace app_test {

// The program as built.
inline const std::string kProgram = std::string(TT_BINARY_DIR) + "/app/tiletray";

// Runs `program --headless <arguments>` from `workingFolder` on the data folder `home`, with
// no asset setting: only the program's own folder tells it where its assets are. Its output
// (both streams), with the exit status last as "exit=N".
inline std::string RunHeadless(const std::filesystem::path& home, const std::string& arguments,
                               const std::string& program = kProgram, const std::string& workingFolder = ".") {
    return testing_support::RunCommand("cd " + workingFolder + " && env -u TT_ASSET_DIR XDG_DATA_HOME=" +
                                       home.string() + " " + program + " --headless " + arguments +
                                       " 2>&1; echo \"exit=$?\"");
}

// A run of the program and the most memory it held at once (resident, KiB).
struct MeasuredRun {
    std::string output;
    long peakKiB = 0;
};

// As RunHeadless, measuring the run: the shell that starts the program is this process's
// own child, whose usage (its own and the program's, which it waits for) wait4 reports.
inline MeasuredRun RunHeadlessMeasured(const std::filesystem::path& home, const std::string& arguments) {
    const std::filesystem::path log = home / "run.log";
    const std::string command = "env -u TT_ASSET_DIR XDG_DATA_HOME=" + home.string() + " " + kProgram +
                                " --headless " + arguments + " >" + log.string() + " 2>&1; echo \"exit=$?\" >>" +
                                log.string();
    MeasuredRun run;
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return run;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return run;
    run.peakKiB = usage.ru_maxrss;
    std::ifstream in(log);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// The end of a run's output, for a failure's message.
inline std::string Tail(const std::string& out, std::size_t length = 2000) {
    return out.substr(out.size() > length ? out.size() - length : 0);
}

// How many times `fragment` stands in `text`.
inline int Count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

}  // namespace app_test
