// The whole game's start-up and a steady frame. Cold starts are whole runs of the
// program, from its launch on a fresh data folder until the board takes taps (the run
// ends there: --exit-when-playable), headless and in a window under a private X server;
// both on a fixed frame step, so the loading loop, the cut scene and the tiles' pop-in
// cost their frames and not their seconds. The steady frame is one frame of the window,
// the board laid out and still, at the 45 frames per second the game runs at.

#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "platform/tween/TweenRunner.h"
#include "tests/platform/render/XvfbServer.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

const std::string kProgram = std::string(TT_BINARY_DIR) + "/app/tiletray";
constexpr double kStep = 1.0 / 45.0;
// "Play" on the main view, once the loading view and the first cut scene have gone.
constexpr const char* kPlayTap = "90 360 921\n";
// Nothing listens on the discard port: the game plays offline.
constexpr const char* kOffline = "127.0.0.1:9";

// One private X server for the window benchmarks; none when Xvfb is missing.
testing_support::XvfbServer* Display() {
    static std::unique_ptr<testing_support::XvfbServer> server = [] {
        auto s = std::make_unique<testing_support::XvfbServer>();
        std::string program = testing_support::XvfbServer::Find();
        if (program.empty() || !s->Start(program, "800x1400x24")) return std::unique_ptr<testing_support::XvfbServer>();
        return s;
    }();
    return server.get();
}

// Seconds of one run of the program; negative when it did not end well.
double RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    std::vector<std::string> args{kProgram};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env(environment);
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    int rc = posix_spawn(&pid, kProgram.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void ColdStart(benchmark::State& state, bool window) {
    std::vector<std::string> environment;
    std::vector<std::string> arguments{"--step", std::to_string(kStep), "--exit-when-playable", "--server", kOffline,
                                       "--stat", kOffline};
    if (window) {
        testing_support::XvfbServer* display = Display();
        if (!display) {
            state.SkipWithError("Xvfb is not installed");
            return;
        }
        environment = {"DISPLAY=" + display->DisplayName(), "SDL_VIDEODRIVER=x11"};
    } else {
        arguments.push_back("--headless");
    }
    testing_support::TempDir scratch;
    const auto taps = scratch / "play.taps";
    std::ofstream(taps) << kPlayTap;
    arguments.insert(arguments.end(), {"--taps", taps.string()});
    for (auto _ : state) {
        testing_support::TempDir home;  // a first run each time
        std::vector<std::string> env(environment);
        env.push_back("XDG_DATA_HOME=" + home.path().string());
        double seconds = RunProgram(arguments, env);
        if (seconds < 0) {
            state.SkipWithError("the program did not reach a playable board");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_ColdStartHeadless(benchmark::State& state) { ColdStart(state, false); }
void BM_ColdStartWindow(benchmark::State& state) { ColdStart(state, true); }

// The game in a window with the board laid out and still, made once: the harness calls
// a benchmark more than once, and a game starts once per process.
struct SteadyGame {
    testing_support::TempDir home, scratch;
    std::unique_ptr<app::GameApp> game;
    std::string problem;

    SteadyGame() {
        testing_support::XvfbServer* display = Display();
        if (!display) {
            problem = "Xvfb is not installed";
            return;
        }
        setenv("DISPLAY", display->DisplayName().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
        platform::Files::SetDataDirectory(home.path());
        const auto taps = scratch / "play.taps";
        std::ofstream(taps) << kPlayTap;
        app::AppOptions options;
        options.step = kStep;
        options.tapsFile = taps.string();
        options.serverUrl = options.statUrl = kOffline;
        game = std::make_unique<app::GameApp>(options);
        if (!game->Start()) {
            problem = "no window";
            return;
        }
        auto& tweens = platform::TweenRunner::Of(game->engine());
        for (int i = 0; i < 900 && !(game->BoardTakesTaps() && tweens.activeCount() == 0); ++i) game->Frame();
        if (!game->BoardTakesTaps()) problem = "the board never took taps";
    }
};

void BM_SteadyFrameWindow(benchmark::State& state) {
    static SteadyGame steady;
    if (!steady.problem.empty()) {
        state.SkipWithError(steady.problem.c_str());
        return;
    }
    for (auto _ : state) steady.game->Frame();
    state.counters["budget_ms"] = 1000.0 / 45.0;
}

}  // namespace

BENCHMARK(BM_ColdStartHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ColdStartWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SteadyFrameWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);
