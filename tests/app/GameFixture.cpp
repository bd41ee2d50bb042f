/*
 * Runs the game inside the test process and plays it through its own input, one frame at a time. A
 * launch wipes the process-wide state, gives the game a fresh HTTP client and swaps in a queue of
 * taps as its input source. Tap helpers only queue a point; it reaches the game when a later frame
 * polls the queue, so each tap has to be followed by frames. The waiting helpers run those frames
 * until a condition holds, and the level players alternate between waiting for a still board,
 * choosing a tile and tapping it.
 */
#include "tests/app/GameFixture.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <map>

#include "ads/Ad.h"
#include "ads/waterfall/WaterfallH5Manager.h"
#include "framework/config/GameConfigs.h"
#include "framework/data/EncryptedPrefs.h"
#include "framework/data/LocalData.h"
#include "framework/events/EventBus.h"
#include "framework/ui/GameUIRoot.h"
#include "framework/ui/RewardUIRoot.h"
#include "framework/ui/ToastUIRoot.h"
#include "framework/ui/ViewCountNotifier.h"
#include "game/board/Piece.h"
#include "game/board/PieceSpawner.h"
#include "game/combo/ComboShow.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/WithdrawManager.h"
#include "game/input/Raycast.h"
#include "game/scene/GameScene.h"
#include "game/tray/Procession.h"
#include "game/views/CutScenesView.h"
#include "game/views/LoadingView.h"
#include "game/views/MainView.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Screen.h"
#include "platform/services/Files.h"
#include "platform/services/HttpClient.h"
#include "platform/services/KeyValueStore.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/vendors/BigoAdsSdk.h"
#include "platform/vendors/MaxSdk.h"
#include "platform/vendors/NetMarvelJava.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/attribution/QueltAppsflyerAdapter.h"
#include "sdk/config/NetConfigMgr.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/core/QueltSDKMgr.h"
#include "sdk/events/Events.h"
#include "sdk/http/BaseHttp.h"
#include "sdk/messaging/QueltFirebaseAdapter.h"
#include "sdk/stats/BigDataManager.h"
#include "sdk/time/ServerTimeMgr.h"
#include "tests/support/ForgetSdkRun.h"

namespace app_test {
namespace {

using platform::render::InputEvent;

// What a finished process leaves behind: nothing of the last run but the data folder.
void ForgetTheRun() {
    // These are statics and singletons that outlive a `GameApp`, so destroying the app does not
    // reset them. A new process-wide static in the game needs a line here, or its value carries
    // over into the next launch.
    testing_support::ForgetSdkRun();
    sdk::NetConfigMgr::Reset();
    sdk::QueltConfig::SetInstance(nullptr);
    sdk::AdMediation::Install(nullptr);
    // The ad layer's instances first: they hold ads of the networks' stand-ins.
    ads::Ad::ResetForTests();
    ads::WaterfallH5Manager::ResetForTests();
    platform::MaxSdk::Install(nullptr);
    platform::BigoAdsSdk::Install(nullptr);
    platform::NetMarvelJava::Install(nullptr);
    framework::GameConfigs::Reset();
    framework::EventBus::ResetForTests();
    framework::ViewCountNotifier::ResetForTests();
    game::CurrencyManager::Reset();
    game::WithdrawManager::DisposeInstance();
    // The fixture reads this flag and `allCt` to tell whether a level has ended, so a value left
    // by an earlier level would mislead the next one.
    game::Raycast::canClick = true;
    game::Raycast::RayCastEvent.Clear();
    game::GameScene::LoadLevelEvent.Clear();
    game::GameScene::LoadLevelCompletedEvent.Clear();
    game::PieceSpawner::allCt = 0;
    game::ComboShow::curComboCount = 0;
    game::LoadingView::LoadingCompeleted = false;
    framework::EncryptedPrefs::UseStore(nullptr);  // what it found unreadable belongs to that run
    // Only the open store is dropped. Its file stays in the data folder, which is how a relaunch
    // finds the progress of the launch before.
    platform::KeyValueStore::CloseDefault();
}

// One decimal is what the script keeps, so a replayed tap can differ from the live one by up to
// 0.05 of a pixel.
std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// Keeps one HTTP client per launch, so no answer of an earlier launch reaches a later one.
std::unique_ptr<platform::HttpClient>& LaunchClient() {
    static std::unique_ptr<platform::HttpClient> client;
    return client;
}

}  // namespace

// Hands out at most one event per frame. A tap takes two frames, down in the first and up in the
// next, so three queued taps need six polls.
std::vector<InputEvent> RecordingInput::Poll(std::int64_t frame) {
    std::vector<InputEvent> out;
    // The release owed from the last frame goes first and alone, so that it never shares a frame
    // with the press of the next tap.
    if (up_) {
        out.push_back(InputEvent::Pointer(InputEvent::Type::PointerUp, {up_->x, up_->y}));
        up_.reset();
        return out;
    }
    if (pending_.empty()) return out;
    Pending next = pending_.front();
    pending_.pop_front();
    // Text is done in a single frame: it has no release, so `up_` stays unset.
    if (!next.text.empty()) {
        InputEvent typed;
        typed.type = InputEvent::Type::Text;
        typed.text = next.text;
        out.push_back(typed);
        script_ += std::to_string(frame) + " text " + next.text + "\n";
        return out;
    }
    const platform::Vector2 at = next.at;
    out.push_back(InputEvent::Pointer(InputEvent::Type::PointerDown, {at.x, at.y}));
    up_ = at;
    // Only the press is written down, with its frame, as in `90 360.0 921.0`. The release gets no
    // line of its own.
    script_ += std::to_string(frame) + " " + Number(at.x) + " " + Number(at.y) + "\n";
    return out;
}

// Binds a socket to learn a free port number and closes it without ever listening, so a connection
// to that port finds nobody there.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system to choose a free port; `getsockname` then reads back which one it
    // was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// The folder is set before a test body can launch the game, so that nothing is read from or
// written to the user's own data.
GameFixture::GameFixture() { platform::Files::SetDataDirectory(data.path()); }

// The game has to end while its data folder and the installed input and host still exist, since
// the members are destroyed only after this body.
GameFixture::~GameFixture() {
    Quit();
    platform::Files::SetDataDirectory({});
}

app::AppOptions GameFixture::Headless(unsigned long seed) {
    app::AppOptions options;
    options.headless = true;
    options.step = kStep;
    options.seed = seed;
    // The tests read what the game logs, whatever the packaged log gate.
    options.verbose = true;
    // Nothing answers there: the game plays offline, whatever runs on the machine.
    const std::string closed = "127.0.0.1:" + std::to_string(ClosedPort());
    // Both back-ends get the same closed port, so requests fail instead of reaching a server that
    // happens to run locally.
    options.serverUrl = closed;
    options.statUrl = closed;
    return options;
}

int RecordingHost::Count(const std::string& name) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.name == name; }));
}

// Searches from the newest event back. None also comes back when the latest event of that name
// carried no level, even if an earlier one had one.
std::optional<int> RecordingHost::LastLevel(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == name) return it->level;
    return std::nullopt;
}

// The order matters. The old game ends first, and the state is forgotten even when there was none,
// as other tests share the process. `beforeStart` follows, or its settings would be wiped, and the
// HTTP client is in place before the game starts.
void GameFixture::Launch(app::AppOptions options, const std::function<void()>& beforeStart) {
    Quit();
    ForgetTheRun();
    if (beforeStart) beforeStart();
    LaunchClient() = std::make_unique<platform::HttpClient>();
    sdk::HttpService::SetClient(LaunchClient().get());
    input = RecordingInput();
    app = std::make_unique<app::GameApp>(options);
    // A failed assertion returns from this function only. The caller goes on, so a test that
    // depends on the launch has to check for the failure itself.
    ASSERT_TRUE(app->Start());
    if (!keepAppInput) platform::ui::EventSystem::Of(app->engine()).SetInputSource(&input);
    // Cleared after the start, so the list holds only what the game sends from its first frame on.
    host.events.clear();
    game::GameHost::Install(&host);
}

// Does nothing without a running game, so a test may quit by hand before the destructor does. The
// app goes first, while its HTTP client still exists; the service then lets go of the client
// before it is destroyed.
void GameFixture::Quit() {
    if (!app) return;
    app.reset();
    sdk::HttpService::SetClient(nullptr);
    LaunchClient().reset();
    ForgetTheRun();
}

void GameFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) app->Frame();
}

// The condition is checked before each frame and once after the last. One that already holds costs
// no frame, and one that comes true in the final frame still counts.
bool GameFixture::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        app->Frame();
    }
    return condition();
}

// The limit is wall-clock time because the answer comes from another process, whose speed has
// nothing to do with the game's fixed step. The 2 ms pause keeps the loop from racing through
// frames while it waits.
bool GameFixture::RunUntilAnswered(const std::function<bool()>& condition, double realSeconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        app->Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Three things must hold together: no queued tap or owed release, a board that accepts taps, and
// no running tween. Without the first, a tap just queued but not yet delivered would leave the
// board looking ready.
bool GameFixture::RunUntilPlayable(int maxFrames) {
    auto& tweens = platform::TweenRunner::Of(app->engine());
    return RunUntil(
        [&] {
            return input.Idle() && app->BoardTakesTaps() && tweens.activeCount() == 0;
        },
        maxFrames);
}

void GameFixture::TapScreen(platform::Vector2 at) { input.Tap(at); }

// The point is worked out now but the press comes in a later frame, so the tile should be at rest
// when this is called.
void GameFixture::TapTile(const game::Piece& tile) {
    TapScreen(app::GameApp::ScreenPointOf(tile, app->renderer().ScreenSize().height));
}

// True means the tap was queued, not that the object received it.
bool GameFixture::TapObject(const platform::GameObject& object) {
    auto* rect = platform::ui::RectTransform::Find(object);
    if (!rect || !object.activeInHierarchy()) return false;
    const auto* canvas = platform::ui::Canvas::Of(object);
    if (!canvas) return false;
    const platform::Rect r = canvas->ScreenRectOf(*rect);
    // The canvas rectangle counts y from the bottom and taps count it from the top. On a screen
    // 1280 high, a centre at y 300 is tapped at 980.
    TapScreen({r.center().x, static_cast<float>(app->renderer().ScreenSize().height) - r.center().y});
    return true;
}

bool GameFixture::TapButton(const platform::ui::Button& button) {
    return button.isActiveAndEnabled() && TapObject(button.gameObject());
}

// A missing or disabled button is recorded as a test failure here. Running out of frames is not:
// that only returns false, and the caller has to check it.
bool GameFixture::Press(const platform::GameObject& view, const std::string& name,
                        const std::function<bool()>& until, int maxFrames) {
    platform::ui::Button* button = ButtonIn(view, name);
    if (!button || !TapButton(*button)) {
        ADD_FAILURE() << "no button " << name << " to press in " << view.name();
        return false;
    }
    return RunUntil(until, maxFrames);
}

bool GameFixture::StartPlaying() {
    // The main view under nothing: the loading view gone, and the first cut scene too.
    if (!RunUntil([&] { return Find<game::MainView>() && !Find<game::LoadingView>() && !Find<game::CutScenesView>(); })) {
        ADD_FAILURE() << "the main view did not show";
        return false;
    }
    // The main view was found by the condition above and no frame has run since, so the pointer is
    // not null.
    if (!Press(Find<game::MainView>()->gameObject(), "Button_Play", [&] { return !Find<game::MainView>(); })) {
        ADD_FAILURE() << "Play did not close the main view";
        return false;
    }
    if (!RunUntilPlayable()) {
        // The two numbers tell the causes apart: no tappable tiles points to the board, a tween
        // count above zero to something still moving.
        ADD_FAILURE() << "the board takes no taps: " << app->TappableTiles().size() << " tappable tiles, "
                      << platform::TweenRunner::Of(app->engine()).activeCount() << " tweens";
        return false;
    }
    return true;
}

// `init` runs inside the show callback, before any further frame, so a test can set the view up
// before it is next updated. If the callback comes at once, the wait below runs no frame.
framework::IView* GameFixture::OpenView(const std::string& address, ViewOn on,
                                        const std::function<void(framework::IView&)>& init, int maxFrames) {
    framework::IView* shown = nullptr;
    auto onShow = [&shown, &init](framework::IView* view) {
        shown = view;
        if (view && init) init(*view);
    };
    switch (on) {
        case ViewOn::Reward: framework::RewardUIRoot::Instance()->AddViewNamed(address, onShow, nullptr); break;
        case ViewOn::RewardQueue: framework::RewardUIRoot::Instance()->AddQueueViewNamed(address, onShow, nullptr); break;
        case ViewOn::Game: framework::GameUIRoot::Instance()->AddViewNamed(address, onShow, nullptr); break;
        case ViewOn::Toast: framework::ToastUIRoot::Instance()->AddViewNamed(address, onShow, nullptr); break;
    }
    RunUntil([&] { return shown != nullptr; }, maxFrames);
    return shown;
}

platform::ui::Button* GameFixture::ButtonIn(const platform::GameObject& root, const std::string& name) const {
    for (auto* button : root.GetComponentsInChildren<platform::ui::Button>())
        if (button->gameObject().name() == name) return button;
    return nullptr;
}

int GameFixture::Level() const { return framework::LocalData::GetLevel(); }

// One entry per tile, in the tray's order, so a pair shows up twice, as in 4, 4, 9. Tiles on their
// way back are left out. Without a scene or tray the list is empty.
std::vector<int> GameFixture::TrayKinds() const {
    std::vector<int> kinds;
    auto* scene = app->engine().FindObjectOfType<game::GameScene>();
    if (!scene || !scene->procession) return kinds;
    for (auto& entry : scene->procession->piecesInfoList)
        if (auto* p = entry.piece.get(); p && !entry.returning) kinds.push_back(p->Kind());
    return kinds;
}

// Picks by a weighted score that looks one move ahead, then queues a tap on the winner. The caller
// has to run the frames that deliver it.
bool GameFixture::TapBestTile() {
    std::vector<game::Piece*> free = app->TappableTiles();
    if (free.empty()) return false;
    std::map<int, int> inTray;
    for (int kind : TrayKinds()) ++inTray[kind];
    std::map<int, int> onBoard;
    for (auto* tile : free) ++onBoard[tile->Kind()];
    // How many tiles each free tile holds down: taking it opens the board most.
    std::map<const platform::GameObject*, int> covers;
    // Each tile on the board lists the tiles lying over it, so counting those entries gives, for a
    // free tile, how many it covers. One that rests on three others gets 3.
    if (auto* spawner = app->engine().FindObjectOfType<game::PieceSpawner>())
        for (auto& handle : spawner->allPiece)
            if (auto* tile = handle.get(); tile && tile->OnBoard())
                for (auto& above : tile->overlapSet)
                    if (auto* o = above.get()) ++covers[o];
    // A kind that makes a triple with what is free first (most in the tray first), then
    // the kind most in the tray, then the tile that uncovers most, then the kind most free.
    auto score = [&](game::Piece* t) {
        const int kind = t->Kind();
        // Looking up a kind the map lacks adds it with a count of zero, so no check is needed
        // first.
        const bool triple = inTray[kind] + onBoard[kind] >= 3;
        // The weights rank the reasons. Two in the tray, one free and four covered give 100000 +
        // 2000 + 40 + 1 = 102041. None in the tray, three free and six covered give 100063, so the
        // first is taken.
        return (triple ? 100000 : 0) + inTray[kind] * 1000 + covers[&t->gameObject()] * 10 + onBoard[kind];
    };
    // The early return above guarantees a tile to dereference. Among equal scores the first in the
    // list wins, so the same list and counts lead to the same tap.
    game::Piece* best =
        *std::max_element(free.begin(), free.end(), [&](auto* a, auto* b) { return score(a) < score(b); });
    TapTile(*best);
    return true;
}

// True only for a win. A loss, a board that does not settle in time and running out of taps all
// return false.
bool GameFixture::PlayLevelToTheEnd(int maxTaps) {
    for (int taps = 0; taps < maxTaps; ++taps) {
        if (!RunUntilPlayable()) break;
        TapBestTile();
        // One frame delivers the press and the next the release.
        Frames(2);
        // A cheap first look: with tiles left and clicks allowed, the level goes on. Otherwise the
        // tray is asked whether it really ended, and a count of zero then tells a win from a loss.
        if (game::PieceSpawner::allCt == 0 || game::Raycast::canClick == false) {
            // The level may have ended with that tap.
            auto* scene = app->engine().FindObjectOfType<game::GameScene>();
            if (scene && scene->procession && scene->procession->levelEnded())
                return game::PieceSpawner::allCt == 0;
        }
    }
    return false;
}

// Loses a level on purpose by never completing a triple.
bool GameFixture::FillTrayWithoutATriple(int maxTaps) {
    for (int taps = 0; taps < maxTaps; ++taps) {
        auto* scene = app->engine().FindObjectOfType<game::GameScene>();
        // Checked before waiting for the board, since an ended level may take no more taps and the
        // wait would then run out and return false.
        if (scene && scene->procession && scene->procession->levelEnded()) return true;
        if (!RunUntilPlayable()) return false;
        std::map<int, int> inTray;
        for (int kind : TrayKinds()) ++inTray[kind];
        game::Piece* pick = nullptr;
        // A kind with two in the tray is passed over, as a third would clear it, and the kind with
        // the fewest is preferred. With 4, 4, 9 in the tray, a free 2 is taken before a 9, and a 4
        // not at all.
        for (auto* tile : app->TappableTiles())
            if (inTray[tile->Kind()] < 2 && (!pick || inTray[tile->Kind()] < inTray[pick->Kind()])) pick = tile;
        // Each free tile would complete a triple, so the tray cannot be filled this way.
        if (!pick) return false;
        TapTile(*pick);
        Frames(2);
    }
    return false;
}

}  // namespace app_test
