// The whole game's start-up and a steady frame.
//
// Cold starts are whole runs of the program, from its launch on a fresh data folder
// until the board takes taps (the run ends there: --exit-when-playable), headless and
// in a window under a private X server; both on a fixed frame step, so the loading
// loop, the cut scene and the tiles' pop-in cost their frames and not their seconds.
// The program logs where the time went; the counters split it into the designed waits
// (the loading view's last cycle, the player's tap, the cut scene, the pop-in) and the
// work, the rest.
//
// The first frame is a whole run of the program in a window, from its launch until it
// logs that its first frame was presented.
//
// The steady frames are one frame of the window with the board laid out and still, at
// the 45 frames per second the game runs at: the first level's nine tiles, and the
// packaged 300-tile level.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "framework/data/LocalData.h"
#include "game/board/PieceSpawner.h"
#include "game/scene/GameScene.h"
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
// The packaged level of 300 tiles.
constexpr int kLevel300 = 32;
constexpr const char* kFirstFrameLine = "Start-up: the first frame was presented";

// One private X server for the window benchmarks, on a free display number, stopped at
// exit; none when Xvfb is missing.
testing_support::XvfbServer* Display() {
    static std::unique_ptr<testing_support::XvfbServer> server = [] {
        auto s = std::make_unique<testing_support::XvfbServer>();
        std::string program = testing_support::XvfbServer::Find();
        if (program.empty() || !s->Start(program, "800x1400x24")) return std::unique_ptr<testing_support::XvfbServer>();
        return s;
    }();
    return server.get();
}

struct Run {
    bool ok = false;         // it ended with status 0
    double seconds = 0;      // from the launch to the marker line, or to its end without one
    bool markerSeen = false;
    std::string log;         // what it wrote on standard error
};

// One run of the program, its standard error read as it comes.
Run RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
               const std::string& marker = {}) {
    Run run;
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
    int fds[2];
    if (pipe(fds) != 0) return run;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    int rc = posix_spawn(&pid, kProgram.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return run;
    }
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        run.log.append(buffer, static_cast<std::size_t>(n));
        if (!run.markerSeen && !marker.empty() && run.log.find(marker) != std::string::npos) {
            run.markerSeen = true;
            run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!run.markerSeen) run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::vector<std::string> WindowEnvironment(benchmark::State& state) {
    testing_support::XvfbServer* display = Display();
    if (!display) {
        state.SkipWithError("Xvfb is not installed");
        return {};
    }
    return {"DISPLAY=" + display->DisplayName(), "SDL_VIDEODRIVER=x11"};
}

// The milliseconds the start-up summary gives for `what` ("designed waits", "work",
// "first frame after"); none when the log has no summary.
std::optional<double> SummaryMs(const std::string& log, const std::string& what) {
    std::smatch m;
    if (!std::regex_search(log, m, std::regex(what + " ([0-9]+) ms"))) return std::nullopt;
    return std::stod(m[1].str());
}

void ColdStart(benchmark::State& state, bool window) {
    std::vector<std::string> environment;
    std::vector<std::string> arguments{"--step", std::to_string(kStep), "--exit-when-playable", "--server", kOffline,
                                       "--stat", kOffline};
    if (window) {
        environment = WindowEnvironment(state);
        if (environment.empty()) return;
    } else {
        arguments.push_back("--headless");
    }
    testing_support::TempDir scratch;
    const auto taps = scratch / "play.taps";
    std::ofstream(taps) << kPlayTap;
    arguments.insert(arguments.end(), {"--taps", taps.string()});
    double waits = 0, work = 0, firstFrame = 0;
    for (auto _ : state) {
        testing_support::TempDir home;  // a first run each time
        std::vector<std::string> env(environment);
        env.push_back("XDG_DATA_HOME=" + home.path().string());
        Run run = RunProgram(arguments, env);
        auto w = SummaryMs(run.log, "designed waits"), k = SummaryMs(run.log, "work"),
             f = SummaryMs(run.log, "first frame after");
        if (!run.ok || !w || !k || !f) {
            state.SkipWithError("the program did not reach a playable board");
            return;
        }
        waits += *w;
        work += *k;
        firstFrame += *f;
        state.SetIterationTime(run.seconds);
    }
    // Milliseconds per run, as the program measured them from its beginning.
    state.counters["designed_waits_ms"] = benchmark::Counter(waits, benchmark::Counter::kAvgIterations);
    state.counters["work_ms"] = benchmark::Counter(work, benchmark::Counter::kAvgIterations);
    state.counters["first_frame_ms"] = benchmark::Counter(firstFrame, benchmark::Counter::kAvgIterations);
}

void BM_ColdStartHeadless(benchmark::State& state) { ColdStart(state, false); }
void BM_ColdStartWindow(benchmark::State& state) { ColdStart(state, true); }

void BM_FirstFrameWindow(benchmark::State& state) {
    std::vector<std::string> environment = WindowEnvironment(state);
    if (environment.empty()) return;
    const std::vector<std::string> arguments{"--frames", "1", "--server", kOffline, "--stat", kOffline};
    for (auto _ : state) {
        testing_support::TempDir home;  // a first run each time
        std::vector<std::string> env(environment);
        env.push_back("XDG_DATA_HOME=" + home.path().string());
        Run run = RunProgram(arguments, env, kFirstFrameLine);
        if (!run.ok || !run.markerSeen) {
            state.SkipWithError("the program presented no frame");
            return;
        }
        state.SetIterationTime(run.seconds);
    }
}

// The game in a window with the board laid out and still, made once: the harness calls
// a benchmark more than once, and a game starts once per process. Another level is
// loaded into the same game, as the level flow loads one.
class SteadyGame {
public:
    static SteadyGame& At(int level) {
        static SteadyGame game;
        if (game.problem_.empty() && game.level_ != level) game.Show(level);
        return game;
    }
    const std::string& problem() const { return problem_; }
    void Frame() { game_->Frame(); }

private:
    SteadyGame() {
        testing_support::XvfbServer* display = Display();
        if (!display) {
            problem_ = "Xvfb is not installed";
            return;
        }
        setenv("DISPLAY", display->DisplayName().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
        platform::Files::SetDataDirectory(home_.path());
        const auto taps = scratch_ / "play.taps";
        std::ofstream(taps) << kPlayTap;
        app::AppOptions options;
        options.step = kStep;
        options.tapsFile = taps.string();
        options.serverUrl = options.statUrl = kOffline;
        game_ = std::make_unique<app::GameApp>(options);
        if (!game_->Start()) {
            problem_ = "no window";
            return;
        }
        Settle();
        if (!game_->BoardTakesTaps()) problem_ = "the board never took taps";
        level_ = framework::LocalData::GetLevel();
    }

    void Show(int level) {
        game::GameScene* scene = game::GameScene::Instance();
        if (!scene) {
            problem_ = "no game scene";
            return;
        }
        framework::LocalData::SetLevel(level);
        scene->LoadLevel(false);
        for (int i = 0; i < 900 && game_->BoardTakesTaps(); ++i) game_->Frame();  // the old board goes
        Settle();
        if (game::PieceSpawner::allCt < 1 || !game_->BoardTakesTaps()) problem_ = "the level never took taps";
        level_ = level;
    }

    // Frames until the board takes taps and nothing moves.
    void Settle() {
        auto& tweens = platform::TweenRunner::Of(game_->engine());
        for (int i = 0; i < 900 && !(game_->BoardTakesTaps() && tweens.activeCount() == 0); ++i) game_->Frame();
    }

    testing_support::TempDir home_, scratch_;
    std::unique_ptr<app::GameApp> game_;
    std::string problem_;
    int level_ = 0;
};

void SteadyFrame(benchmark::State& state, int level) {
    SteadyGame& steady = SteadyGame::At(level);
    if (!steady.problem().empty()) {
        state.SkipWithError(steady.problem().c_str());
        return;
    }
    for (auto _ : state) steady.Frame();
    state.counters["budget_ms"] = 1000.0 / 45.0;
    state.counters["tiles"] = game::PieceSpawner::allCt;
}

void BM_SteadyFrameWindow(benchmark::State& state) { SteadyFrame(state, 1); }
void BM_SteadyFrameWindow300(benchmark::State& state) { SteadyFrame(state, kLevel300); }

}  // namespace

BENCHMARK(BM_FirstFrameWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ColdStartHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ColdStartWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SteadyFrameWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SteadyFrameWindow300)->Unit(benchmark::kMillisecond)->MinTime(2.0);
