// The program itself, headless: a file of taps recorded from a game played in this
// process with the same seed plays level 1 to the win view in the program, which lays
// out level 2, also as an installed copy run from another folder; a run can end as soon
// as the board takes taps; in reward mode a floating bubble drifts across the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/data/LocalData.h"
#include "game/views/NormalWinView.h"
#include "platform/scene/Vector2.h"
#include "platform/services/Files.h"
#include "platform/services/InstanceLock.h"
#include "platform/services/KeyValueStore.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/crypto/EncryUtil.h"
#include "sdk/stats/BigDataFormat.h"
#include "tests/app/GameFixture.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/TempDir.h"

namespace app_test {
namespace {

class HeadlessRun : public GameFixture {
protected:
    // Runs the program on a data folder of its own; its output, with the exit status last.
    // Only the program's own folder can tell it where its assets are.
    std::string Run(const testing_support::TempDir& home, const std::string& arguments,
                    const std::string& program = kProgram, const std::string& workingFolder = ".") {
        const std::string closed = "127.0.0.1:" + std::to_string(ClosedPort());
        return RunHeadless(home.path(), "--server " + closed + " --stat " + closed + " " + arguments, program,
                           workingFolder);
    }
    // Level 1 played here to its end and the win view's claim, as a file of taps in
    // `home`; the program's arguments that replay it and run on until level 2 is laid out.
    std::string RecordLevelOne(unsigned long seed, const testing_support::TempDir& home) {
        Launch(Headless(seed));
        EXPECT_TRUE(StartPlaying());
        EXPECT_TRUE(PlayLevelToTheEnd());
        EXPECT_TRUE(RunUntil([&] { return Find<game::NormalWinView>() != nullptr; }));
        if (auto* win = Find<game::NormalWinView>()) {
            EXPECT_TRUE(Press(win->gameObject(), "Button_Claim", [&] { return Level() == 2; }));
        }
        EXPECT_TRUE(RunUntilPlayable());
        const long frames = static_cast<long>(app->engine().time().frameCount) + 10;
        std::ofstream(home / "level1.taps") << "# level 1 played to its end, then the win view's claim\n"
                                             << input.Script();
        Quit();
        return "--seed " + std::to_string(seed) + " --frames " + std::to_string(frames) + " --taps " +
               (home / "level1.taps").string();
    }
    // A stored number in the program's data folder.
    int Stored(const testing_support::TempDir& home, int (*read)()) {
        platform::KeyValueStore::CloseDefault();
        platform::Files::SetDataDirectory(home.path() / "tiletray");
        const int value = read();
        platform::KeyValueStore::CloseDefault();
        platform::Files::SetDataDirectory(data.path());
        return value;
    }
    int StoredLevel(const testing_support::TempDir& home) { return Stored(home, &framework::LocalData::GetLevel); }
};

TEST_F(HeadlessRun, AFileOfTapsPlaysLevelOneToTheWinViewAndTheProgramLaysOutLevelTwo) {
    testing_support::TempDir home;
    const std::string replay = RecordLevelOne(2024, home);
    ASSERT_FALSE(HasFatalFailure());
    testing_support::TempDir shots;
    const auto shot = shots / "level2.png";
    std::string out = Run(home, replay + " --screenshot " + shot.string());
    EXPECT_NE(out.find("exit=0"), std::string::npos) << Tail(out);
    EXPECT_EQ(Count(out, "\"event_name\":\"game_level_suc\""), 1);
    EXPECT_EQ(Count(out, "\"event_name\":\"game_suc_adclick\""), 1);
    EXPECT_EQ(Count(out, "\"event_name\":\"game_level_enter\""), 2);
    EXPECT_EQ(StoredLevel(home), 2);
    EXPECT_TRUE(platform::Files::Exists(shot));
}

TEST_F(HeadlessRun, AnInstalledCopyRunsFromAnotherFolderOnTheAssetsInstalledBesideIt) {
    testing_support::TempDir home;
    const std::string replay = RecordLevelOne(7, home);
    ASSERT_FALSE(HasFatalFailure());

    testing_support::TempDir prefix;
    const std::string install = testing_support::RunCommand(std::string(TT_CMAKE_COMMAND) + " --install " +
                                                            TT_BINARY_DIR + " --prefix " + prefix.path().string() +
                                                            " 2>&1; echo \"exit=$?\"");
    ASSERT_NE(install.find("exit=0"), std::string::npos) << Tail(install);
    const auto installed = prefix / "bin" / "tiletray";
    const auto assets = prefix / "share" / "tiletray";
    ASSERT_TRUE(platform::Files::Exists(installed));
    EXPECT_TRUE(platform::Files::Exists(prefix / "bin" / "devserver"));
    EXPECT_TRUE(platform::Files::Exists(assets / "config" / "QueltConfig.json"));

    // From a folder of its own, with no setting pointing anywhere.
    testing_support::TempDir elsewhere;
    const std::string program = installed.string(), folder = elsewhere.path().string();
    std::string out = Run(home, replay, program, folder);
    EXPECT_NE(out.find("exit=0"), std::string::npos) << Tail(out);
    EXPECT_NE(out.find("assets from " + assets.string()), std::string::npos) << Tail(out);
    EXPECT_EQ(Count(out, "\"event_name\":\"game_level_suc\""), 1) << Tail(out);
    EXPECT_EQ(StoredLevel(home), 2);

    // Without its assets the copy stops at once and says where it looked.
    std::filesystem::remove_all(assets);
    out = Run(home, "--frames 5", program, folder);
    EXPECT_NE(out.find("exit=1"), std::string::npos) << Tail(out);
    EXPECT_NE(out.find("no assets in " + assets.string()), std::string::npos) << Tail(out);
}

TEST_F(HeadlessRun, WithoutABackEndARunEndsOnceTheBoardTakesTaps) {
    testing_support::TempDir home;
    const auto taps = home / "play.taps";
    // "Play" on the main view, once the loading view and the first cut scene are gone.
    std::ofstream(taps) << "90 360 921\n";
    std::string out = Run(home, "--seed 1 --frames 450 --exit-when-playable --taps " + taps.string());
    EXPECT_NE(out.find("exit=0"), std::string::npos);
    const auto at = out.find("The board takes taps at frame ");
    ASSERT_NE(at, std::string::npos) << Tail(out);
    const int frame = std::stoi(out.substr(at + 30));
    EXPECT_GT(frame, 90);
    // The run ended there, long before its 450 frames.
    const auto ran = out.find("ran ");
    ASSERT_NE(ran, std::string::npos);
    EXPECT_LE(std::stoi(out.substr(ran + 4)), frame + 1);
}

// What a data folder holds: each file's name, size and time of last change.
std::string Listing(const std::filesystem::path& folder) {
    std::ostringstream out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        out << entry.path().filename().string() << " " << entry.file_size(ec) << " "
            << entry.last_write_time(ec).time_since_epoch().count() << "\n";
    return out.str();
}

// Copies of the program started together on one data folder, fresh or holding a store:
// one plays, each other one says the game is already running, the store is never set
// aside and what it held is still there.
TEST_F(HeadlessRun, CopiesStartedTogetherOnOneDataFolderNeverSetTheStoreAsideAndLoseNothing) {
    constexpr int kCopies = 3;
    for (bool fresh : {true, false}) {
        testing_support::TempDir home;
        const auto folder = home / "tiletray";
        if (!fresh) platform::KeyValueStore::Open(folder / platform::KeyValueStore::kDefaultFileName)->SetString("kept", "before");
        const std::string closed = "127.0.0.1:" + std::to_string(ClosedPort());
        // In real time, so that the copies' runs overlap.
        std::string command;
        for (int copy = 0; copy < kCopies; ++copy) {
            const std::string out = (home / ("copy" + std::to_string(copy) + ".out")).string();
            command += "(env -u TT_ASSET_DIR XDG_DATA_HOME=" + home.path().string() + " " + kProgram +
                       " --headless --verbose --step 0 --frames 60 --server " + closed + " --stat " + closed + " >" + out +
                       " 2>&1; echo \"exit=$?\" >>" + out + ") & ";
        }
        testing_support::RunCommand(command + "wait");
        int played = 0, refused = 0;
        for (int copy = 0; copy < kCopies; ++copy) {
            const std::string out = platform::Files::ReadAll(home / ("copy" + std::to_string(copy) + ".out")).value_or("");
            if (out.find("the game is already running") != std::string::npos) {
                EXPECT_NE(out.find("exit=1"), std::string::npos) << Tail(out);
                EXPECT_EQ(out.find("KeyValueStore"), std::string::npos) << Tail(out);
                ++refused;
            } else {
                EXPECT_NE(out.find("exit=0"), std::string::npos) << Tail(out);
                ++played;
            }
        }
        EXPECT_GE(played, 1);
        EXPECT_GE(refused, 1) << "the copies did not run together";
        const std::string listing = Listing(folder);
        EXPECT_EQ(listing.find(".damaged"), std::string::npos) << listing;
        auto store = platform::KeyValueStore::Open(folder / platform::KeyValueStore::kDefaultFileName);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->IntegrityCheck(), "ok");
        if (!fresh) {
            EXPECT_EQ(store->GetString("kept"), "before");
        }
    }
}

// While a copy holds the data folder, a second start says the game is running and exits
// without touching a file there.
TEST_F(HeadlessRun, ASecondCopySaysTheGameIsRunningAndLeavesTheFilesAsTheyAre) {
    testing_support::TempDir home;
    const auto folder = home / "tiletray";
    platform::KeyValueStore::Open(folder / platform::KeyValueStore::kDefaultFileName)->SetInt("kept", 1);
    platform::InstanceLock running(folder / app::GameApp::kInstanceLockFile);
    ASSERT_EQ(running.outcome(), platform::InstanceLock::Outcome::Held);
    const std::string before = Listing(folder);
    const std::string out = Run(home, "--frames 30");
    EXPECT_NE(out.find("the game is already running on the data folder " + folder.string()), std::string::npos) << Tail(out);
    EXPECT_NE(out.find("exit=1"), std::string::npos) << Tail(out);
    EXPECT_EQ(Listing(folder), before);
}

TEST_F(HeadlessRun, InLockstepTwoRunsAgainstTheLocalBackEndDrawTheSameFrames) {
    // Start-up in reward mode asks the back-end several times; each answer comes in the
    // frame after its request, however fast the back-end was.
    testing_support::DevServerProcess server;
    const std::string address = "127.0.0.1:" + std::to_string(server.Port());
    auto run = [&](const std::filesystem::path& dump) {
        server.Reset();
        testing_support::TempDir home;
        return RunHeadless(home.path(), "--lockstep --seed 5 --frames 240 --server " + address + " --stat " + address +
                                            " --dump-frames " + dump.string());
    };
    testing_support::TempDir out;
    const std::string first = run(out / "first.jsonl"), second = run(out / "second.jsonl");
    ASSERT_NE(first.find("exit=0"), std::string::npos) << Tail(first);
    ASSERT_NE(second.find("exit=0"), std::string::npos);
    auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string a = read(out / "first.jsonl"), b = read(out / "second.jsonl");
    // Reward mode reached the screen: the currency bar's cash-out button was drawn.
    EXPECT_NE(a.find("Button_CashOut"), std::string::npos);
    EXPECT_EQ(a, b);
}

// A floating cash bubble drifts at half a world unit a second, and a world unit is a tenth of
// the screen's height: on screen it moves a twentieth of the height each second and runs
// half the height in ten, as the frame dump's button rectangles show.
TEST_F(HeadlessRun, InRewardModeAFloatingBubbleDriftsAcrossTheScreen) {
    testing_support::DevServerProcess server;
    const std::string address = "127.0.0.1:" + std::to_string(server.Port());
    testing_support::TempDir home, out;
    constexpr double kStep = 0.1;    // long steps: the first bubble comes after 20 s
    constexpr int kHeight = 1280;
    const std::string run = RunHeadless(home.path(), "--lockstep --seed 3 --step 0.1 --frames 340 --server " + address +
                                                          " --stat " + address + " --dump-frames " +
                                                          (out / "frames.jsonl").string());
    ASSERT_NE(run.find("exit=0"), std::string::npos) << Tail(run);
    std::vector<std::pair<long, platform::Vector2>> centres;  // frame, centre of the bubble
    std::ifstream in(out / "frames.jsonl");
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json frame = nlohmann::json::parse(line);
        for (const auto& b : frame["buttons"])
            if (b["path"].get<std::string>().find("FloatBubbleView/Bubble") != std::string::npos)
                centres.push_back({frame["frame"].get<long>(),
                                   {b["x"].get<float>() + b["w"].get<float>() / 2, b["y"].get<float>() + b["h"].get<float>() / 2}});
    }
    ASSERT_FALSE(centres.empty()) << "no bubble came";
    const long first = centres.front().first;
    const long second = first + static_cast<long>(1 / kStep), tenth = first + static_cast<long>(10 / kStep);
    ASSERT_GE(centres.back().first, tenth) << "the run ended too soon";
    float path = 0;
    platform::Vector2 afterOne;
    for (std::size_t i = 1; i < centres.size() && centres[i].first <= tenth; ++i) {
        ASSERT_EQ(centres[i].first, centres[i - 1].first + 1) << "the bubble is drawn every frame";
        path += (centres[i].second - centres[i - 1].second).magnitude();
        if (centres[i].first == second) afterOne = centres[i].second;
        EXPECT_GE(centres[i].second.y, 0);
        EXPECT_LE(centres[i].second.y, kHeight);
    }
    EXPECT_NEAR((afterOne - centres.front().second).magnitude(), kHeight / 20.0f, kHeight / 20.0f * 0.05f);
    EXPECT_NEAR(path, kHeight / 2.0f, kHeight / 2.0f * 0.05f);
}

TEST_F(HeadlessRun, TheSeedARunSaysItUsedReplaysItExactly) {
    // The request `random`s come from the seeded source. Requests of one frame may reach the
    // back-end in either order, so they are compared as a set.
    testing_support::DevServerProcess server;
    const std::string address = "127.0.0.1:" + std::to_string(server.Port());
    struct Run {
        std::string out;
        std::vector<std::string> randoms;
    };
    auto run = [&](const std::string& seed) {
        server.Reset();
        testing_support::TempDir home;
        Run r;
        r.out = RunHeadless(home.path(), "--lockstep --frames 120 --server " + address + " --stat " + address +
                                             (seed.empty() ? "" : " --seed " + seed));
        for (const auto& request : server.Received())
            if (request["json"].is_object() && request["json"].contains("random"))
                r.randoms.push_back(request["path"].get<std::string>() + " " + request["json"]["random"].dump());
        std::sort(r.randoms.begin(), r.randoms.end());
        return r;
    };
    const Run drawn = run("");
    ASSERT_NE(drawn.out.find("exit=0"), std::string::npos) << Tail(drawn.out);
    // The last line says where the run got to and with which seed.
    const auto line = drawn.out.rfind("tiletray: reached reward mode, level 1, balance ");
    ASSERT_NE(line, std::string::npos) << Tail(drawn.out);
    const auto at = drawn.out.find("--seed ", line);
    ASSERT_NE(at, std::string::npos) << Tail(drawn.out);
    const std::uint64_t seed = std::stoull(drawn.out.substr(at + 7));
    ASSERT_FALSE(drawn.randoms.empty());

    EXPECT_EQ(run(std::to_string(seed)).randoms, drawn.randoms);
    // Its neighbour is another run, even where a floating-point read would make them one.
    EXPECT_NE(run(std::to_string(seed ^ 1)).randoms, drawn.randoms);
}

TEST_F(HeadlessRun, ABadOptionOrAFileThatCannotBeReadEndsTheRunAtOnceWithAMessage) {
    testing_support::TempDir home;
    for (const std::string arguments :
         {"--taps /no/such/file.taps", "--seed 12.5", "--frames -3", "--step fast", "--size 720", "--server 127.0.0.1"}) {
        const std::string out = Run(home, arguments);
        EXPECT_NE(out.find("exit=2"), std::string::npos) << arguments << "\n" << Tail(out);
        EXPECT_NE(out.find("tiletray: " + arguments.substr(0, arguments.find(' ')) + " needs "), std::string::npos)
            << arguments << "\n" << Tail(out);
        // Nothing started: no data folder was made.
        EXPECT_FALSE(std::filesystem::exists(home / "tiletray")) << arguments;
    }
}

TEST_F(HeadlessRun, ARunCountsItsOnlineTimeAcrossRestartsAndNotWhileItIsAway) {
    testing_support::TempDir home;
    auto onlineTime = [&] { return Stored(home, &framework::LocalData::GetTotalOnlineTime); };
    std::string out = Run(home, "--seed 1 --frames 450");
    EXPECT_NE(out.find("exit=0"), std::string::npos);
    const int first = onlineTime();
    // Ten seconds of frames, less the start-up before the game scene stands.
    EXPECT_GE(first, 7);
    EXPECT_LE(first, 10);

    // Away for four seconds in the middle of the next run: a session ends and a new one starts.
    const auto taps = home / "away.taps";
    std::ofstream(taps) << "# out of sight, and back\n200 pause\n380 resume\n";
    out = Run(home, "--seed 1 --frames 450 --taps " + taps.string());
    EXPECT_NE(out.find("exit=0"), std::string::npos);
    EXPECT_EQ(Count(out, "\"event_name\":\"session_end\""), 1);
    EXPECT_EQ(Count(out, "\"event_name\":\"session_start\""), 2);
    const int second = onlineTime() - first;
    EXPECT_GE(second, 3) << "the count goes on from the stored one";
    EXPECT_LE(second, 6) << "the four seconds away are not counted";
}

TEST_F(HeadlessRun, AQuitEndsTheSessionFirstAndItsEndIsInTheOfflineFile) {
    testing_support::DevServerProcess server;
    const std::string address = "127.0.0.1:" + std::to_string(server.Port());
    testing_support::TempDir home;
    const auto taps = home / "quit.taps";
    // As a window's close would: the program goes at frame 200 of its 450.
    std::ofstream(taps) << "200 quit\n";
    const std::string out = RunHeadless(home.path(), "--lockstep --seed 3 --frames 450 --server " + address +
                                                         " --stat " + address + " --taps " + taps.string());
    ASSERT_NE(out.find("exit=0"), std::string::npos) << Tail(out);
    const auto ran = out.find("ran ");
    ASSERT_NE(ran, std::string::npos) << Tail(out);
    EXPECT_LE(std::stoi(out.substr(ran + 4)), 201);
    EXPECT_EQ(Count(out, "\"event_name\":\"session_start\""), 1);
    EXPECT_EQ(Count(out, "\"event_name\":\"session_end\""), 1) << Tail(out);

    // The queue had no time to send it: the offline file keeps it for the next start.
    const auto file = home / "tiletray" / sdk::BigDataFormat::kOfflineSubPath / sdk::BigDataFormat::kOfflineFileName;
    auto content = platform::Files::ReadAll(file);
    ASSERT_TRUE(content) << file;
    while (!content->empty() && content->back() == '\n') content->pop_back();
    auto config = std::make_shared<sdk::QueltConfig>(*sdk::QueltConfig::Instance());
    config->serverUrl = address;  // the file's cipher is keyed from the program's server
    sdk::QueltConfig::SetInstance(config);
    const std::string plain = sdk::EncryUtil::DecrypData(*content, "", sdk::EncryUtil::EntryType::AES);
    sdk::QueltConfig::SetInstance(nullptr);
    EXPECT_EQ(Count(plain, "session_end"), 1) << plain.substr(0, 300);
    EXPECT_EQ(Count(plain, "session_start"), 1);
}

}  // namespace
}  // namespace app_test
