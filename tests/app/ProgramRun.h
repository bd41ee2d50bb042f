#pragma once
// The program itself, run headless in a process of its own, as the tests of whole runs
// start it.

#include <cstdlib>
#include <filesystem>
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
                                       home.string() + " " + program + " --headless --verbose " + arguments +
                                       " 2>&1; echo \"exit=$?\"");
}

// A run of the program and the most memory it held at once (resident, KiB).
struct MeasuredRun {
    std::string output;
    long peakKiB = 0;
};

// As RunHeadless, with the peak the program reports of itself at its end. Measured from
// here, a child of this process would start out as large as the test program is.
inline MeasuredRun RunHeadlessMeasured(const std::filesystem::path& home, const std::string& arguments) {
    MeasuredRun run;
    run.output = RunHeadless(home, arguments);
    const std::string marker = "peak memory ";
    const auto at = run.output.rfind(marker);
    if (at != std::string::npos) run.peakKiB = std::atol(run.output.c_str() + at + marker.size());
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
