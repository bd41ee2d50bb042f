#include "app/GameApp.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/ComponentReaders.h"
#include "app/LayerLinks.h"
#include "game/board/Piece.h"
#include "game/board/TileArt.h"
#include "game/board/PieceSpawner.h"
#include "ads/AdMediationService.h"
#include "ads/desktop/ViewTestAdPresenter.h"
#include "platform/vendors/TestAdPresenter.h"
#include "platform/vendors/VendorThread.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/time/ServerTimeMgr.h"
#include "game/input/Raycast.h"
#include "game/scene/GameScene.h"
#include "game/startup/Main.h"
#include "game/views/CutScenesView.h"
#include "game/views/LoadingView.h"
#include "game/views/MainView.h"
#include "game/views/WelcomeView.h"
#include "framework/money/CurrencyFormat.h"
#include "framework/data/LocalData.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Templates.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/media/AudioPlayer.h"
#include "platform/media/Haptics.h"
#include "platform/media/NullAudioPlayer.h"
#include "platform/media/SdlAudioPlayer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/ScriptedInput.h"
#include "platform/render/SdlInput.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/services/HttpClient.h"
#include "platform/scene/Transform.h"
#include "platform/services/Files.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RichText.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/vendors/AttributionSdk.h"
#include "rewards/withdraw/WithdrawArt.h"
#include "platform/vendors/JavaDeviceBridge.h"
#include "platform/vendors/MessagingSdk.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/http/BaseHttp.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/device/AndroidDeviceInfo.h"
#include "sdk/device/QueltDeviceMgr.h"

namespace app {

namespace {

constexpr const char* kFirstScene = "Startup";
// What "<sprite=N>" shows in rich text: the cash icon is picture 0.
constexpr const char* kCashIcon = "ui/cash";
// A frame that takes longer than this (a breakpoint, a stalled window) counts as this.
constexpr double kMaximumDeltaTime = 1.0 / 3.0;
// The process-wide source is seeded apart from the engine's so the two never draw the same
// sequence.
constexpr std::uint64_t kSharedSeedSalt = 0x9e3779b97f4a7c15ULL;
// How long a lockstep frame waits for the requests in flight: the requests' own timeout,
// so only a back-end that never answers holds a frame this long.
constexpr double kLockstepWaitSeconds = platform::HttpClient::kDefaultTimeoutSeconds;

}  // namespace

GameApp::GameApp(AppOptions options) : options_(std::move(options)), engine_(std::make_unique<platform::Engine>()) {}

GameApp::~GameApp() {
    if (scene_) scene_.reset();
    if (engine_) {
        if (playableHook_) engine_->RemoveFrameHook(playableHook_);
        if (frameClockHook_) engine_->RemoveFrameHook(frameClockHook_);
        platform::ui::EventSystem::Of(*engine_).SetInputSource(nullptr);
        engine_.reset();
    }
    if (renderer_) renderer_->SetTextObserver(nullptr);
    if (started_) {
        sdk::HttpService::Client().SetLockstep(false);
        platform::VendorThread::SetLockstep(false);
        if (frameClockHook_) sdk::ServerTimeMgr::SetRealtimeSource(nullptr);
        // The device information lets go of the bridge while both are there.
        sdk::QueltDeviceMgr::SetImplementation(nullptr);
        UnlinkLayers();
        game::GameHost::Install(nullptr);
        sdk::AdMediation::Install(nullptr);
        platform::TestAdPresenter::Install(nullptr);
    }
}

void GameApp::ApplyConfiguration() {
    std::shared_ptr<const sdk::QueltConfig> config = sdk::QueltConfig::Instance();
    if (config && (!options_.serverUrl.empty() || !options_.statUrl.empty() || options_.verbose)) {
        auto changed = std::make_shared<sdk::QueltConfig>(*config);
        if (!options_.serverUrl.empty()) changed->serverUrl = options_.serverUrl;
        if (!options_.statUrl.empty()) changed->statUrl = options_.statUrl;
        // The SDK sets the log gate again from the configuration when it starts.
        if (options_.verbose) changed->printLog = true;
        sdk::QueltConfig::SetInstance(changed);
    }
    platform::Log::SetFilter(sdk::QueltConfig::IsPrintLog() ? platform::LogLevel::Info : platform::LogLevel::Error);
}

void GameApp::InstallStandIns() {
    // The game runs as the phone app: its Java side, attribution and messaging are the
    // desktop stand-ins.
    // The device information first: the one it replaces lets go of the bridge it used,
    // which must still be there.
    auto bridge = std::make_unique<platform::DesktopDeviceBridge>();
    sdk::QueltDeviceMgr::SetImplementation(std::make_unique<sdk::AndroidDeviceInfo>(*bridge));
    platform::JavaDeviceBridge::Install(std::move(bridge));
    platform::AttributionSdk::Install(std::make_unique<platform::DesktopAttributionSdk>());
    platform::MessagingSdk::Install(std::make_unique<platform::DesktopMessagingSdk>());
    platform::media::Haptics::InstallShared(std::make_unique<platform::media::DesktopHaptics>());
    if (options_.headless)
        platform::media::AudioPlayer::InstallShared(std::make_unique<platform::media::NullAudioPlayer>());
    else
        platform::media::AudioPlayer::InstallShared(std::make_unique<platform::media::SdlAudioPlayer>());
    // Ads: the ad layer fills the SDK's mediation before the SDK starts; its desktop
    // networks show their test ads as a view on the toast root.
    ads::AdMediationService::Install();
    ads::InstallViewTestAdPresenter();
    game::GameHost::Install(&host_);
}

bool GameApp::MakeRenderer() {
    using namespace platform::render;
    const Size size{options_.width, options_.height};
    if (options_.headless && options_.screenshot.empty()) {
        renderer_ = std::make_unique<NullRenderer>(size);
    } else {
        // A headless picture comes from SDL's software renderer, with no display at all.
        if (options_.headless) setenv("SDL_VIDEODRIVER", "dummy", 1);
        renderer_ = SdlRenderer::Create({.window = size, .screen = size, .hidden = options_.headless});
        if (!renderer_) return false;
    }
    if (!options_.tapsFile.empty())
        input_ = std::make_unique<ScriptedInput>(ScriptedInput::FromFile(options_.tapsFile));
    else if (!options_.headless)
        input_ = std::make_unique<SdlInput>(*renderer_);
    return true;
}

bool GameApp::Start() {
    platform::Files::SetDataFolderName(kDataFolder);
    platform::ui::RichText::SetDefaultSprites({kCashIcon});
    ApplyConfiguration();
    if (!MakeRenderer()) {
        platform::Log::Error("No renderer: the game cannot start");
        return false;
    }
    InstallStandIns();
    started_ = true;

    auto& registry = platform::ComponentRegistry::Global();
    RegisterTemplateComponents(registry);
    RegisterToolComponents(registry);
    game::RegisterTileArt(renderer_->Sprites());
    rewards::RegisterWithdrawArt(renderer_->Sprites());
    LinkLayers();

    platform::Engine& e = *engine_;
    rewards::RegisterWithdrawPictures(platform::AssetStore::Of(e));
    // The engine's source and the process-wide one (request `random`s, ids) both follow
    // the run's seed: the command line's for a replay, else a fresh one from entropy.
    seed_ = options_.seed ? *options_.seed : platform::Random::EntropySeed();
    const std::uint64_t seed = seed_;
    if (!options_.seed) platform::Log::Info("Random seed " + std::to_string(seed) + " (--seed replays it)");
    e.random().Seed(seed);
    platform::Random::Shared().Seed(seed ^ kSharedSeedSalt);
    sdk::HttpService::Client().SetLockstep(options_.lockstep);
    platform::VendorThread::SetLockstep(options_.lockstep);
    // The frame's share of work posted from other threads is measured in real time; a
    // replay runs all of it in the frame it arrived for, however slow the machine.
    if (options_.lockstep) e.SetPostedBudget(std::numeric_limits<double>::infinity());
    // Server time moves on with the frames in a replay, not with the machine's clock: an
    // ad's cool-down then ends at the same frame however slowly the replay runs.
    if (options_.lockstep) {
        auto clock = std::make_shared<std::atomic<double>>(0.0);
        frameClockHook_ = e.AddFrameHook(platform::FramePhase::Input,
                                         [this, clock] { clock->store(engine_->time().unscaledTime); });
        sdk::ServerTimeMgr::SetRealtimeSource([clock] { return clock->load(); });
    }
    e.SetMaximumDeltaTime(kMaximumDeltaTime);
    // Every scene the program opens keeps the game's pace unless it sets its own (the
    // game's start-up sets the same), so no scene spins a core in a window.
    e.SetTargetFrameRate(game::Main::kFrameRate);
    scene_ = std::make_unique<platform::ui::SceneRenderer>(e, *renderer_);
    if (!options_.dumpFrames.empty() && !dump_.Open(options_.dumpFrames, *renderer_)) return false;
    platform::ui::EventSystem::Of(e).SetInputSource(input_.get());

    platform::GameObject* dispatcher = e.CreateObject("MainThreadDispatcher");
    dispatcher->AddComponent<sdk::MainThreadDispatcher>();
    dispatcher->DontDestroyOnLoad();

    playableHook_ = e.AddFrameHook(platform::FramePhase::Render, [this] {
        if (playableFrame_ >= 0 || !BoardTakesTaps()) return;
        playableFrame_ = engine_->time().frameCount;
        platform::Log::Info("The board takes taps at frame " + std::to_string(playableFrame_));
        if (options_.exitWhenPlayable) engine_->Quit();
    });

    const std::string firstScene = options_.scene.empty() ? kFirstScene : options_.scene;
    platform::GameObject* scene = OpenFirstScene(firstScene);
    if (!scene) {
        platform::Log::Error("The first scene " + firstScene + " did not load");
        return false;
    }
    startup_ = scene;
    last_ = std::chrono::steady_clock::now();
    return true;
}

platform::GameObject* GameApp::OpenFirstScene(const std::string& scene) {
    platform::Engine& e = *engine_;
    // A template file of the user's own (a tool's or a test's scene), else a packed
    // template by address.
    const std::filesystem::path file(scene);
    std::error_code error;
    if (file.extension() == ".json" && std::filesystem::is_regular_file(file, error)) {
        std::optional<std::string> text = platform::Files::ReadAll(file);
        nlohmann::json document = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (document.is_discarded() || !document.is_object()) {
            platform::Log::Error("The scene file " + scene + " is no template");
            return nullptr;
        }
        return platform::Templates::Instantiate(document, file.stem().string(), nullptr);
    }
    auto first = platform::AssetStore::Of(e).LoadByPath<platform::Template>(scene);
    return platform::Templates::Instantiate(first);
}

game::Main* GameApp::main() const {
    platform::GameObject* scene = startup_.get();
    return scene ? scene->GetComponentInChildren<game::Main>(true) : nullptr;
}

void GameApp::Frame() {
    // Every answer to a request of the last frame arrives in this one, however fast the
    // back-end is, so a file of taps meets the same screens on every replay.
    if (options_.lockstep && !sdk::HttpService::Client().Settle(kLockstepWaitSeconds))
        platform::Log::Warning("Lockstep: requests still in flight after " + std::to_string(kLockstepWaitSeconds) + " s");
    // Likewise every notice an ad network's thread has under way.
    if (options_.lockstep && !platform::VendorThread::DrainAll(kLockstepWaitSeconds))
        platform::Log::Warning("Lockstep: an ad network's thread is still busy after " +
                               std::to_string(kLockstepWaitSeconds) + " s");
    if (options_.step > 0) {
        engine_->Step(options_.step);
    } else {
        auto now = std::chrono::steady_clock::now();
        double delta = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        engine_->Step(delta);
    }
    dump_.EndFrame(engine_->time().frameCount, *engine_);
    if (!timelineLogged_) NoteStartupFrame();
}

StartupTimeline::Phase GameApp::StartupPhase() const {
    using Phase = StartupTimeline::Phase;
    const platform::Engine& e = *engine_;
    const game::Main* m = main();
    if (!m || !m->startUpFinished()) return Phase::Work;
    if (e.FindObjectOfType<game::LoadingView>()) return Phase::LoadingCycle;
    if (e.FindObjectOfType<game::CutScenesView>()) return Phase::CutScene;
    if (e.FindObjectOfType<game::MainView>() || e.FindObjectOfType<game::WelcomeView>()) return Phase::PlayersTap;
    if (!game::Raycast::canClick) return Phase::PopIn;
    return Phase::Work;
}

void GameApp::NoteStartupFrame() {
    const bool playable = playableFrame_ >= 0;
    timeline_.FramePresented(playable ? StartupTimeline::Phase::Work : StartupPhase(),
                             StartupTimeline::Clock::now());
    if (engine_->time().frameCount == 1) platform::Log::Info(timeline_.FirstFrameLine());
    if (!playable) return;
    platform::Log::Info(timeline_.Summary(playableFrame_));
    timelineLogged_ = true;
}

std::string GameApp::ReachedLine() const {
    std::string line = "tiletray: ";
    const game::Main* m = main();
    const platform::Engine& e = *engine_;
    if (!options_.scene.empty()) {
        line += "ran the scene " + options_.scene;
    } else if (!m || !m->startUpFinished()) {
        line += "stopped on the loading screen (the start-up did not finish)";
        // A fixed step runs far ahead of any back-end's answers.
        if (!options_.lockstep && options_.step > 0 && !options_.serverUrl.empty())
            line += "; against a back-end, --lockstep waits for its answers";
    } else {
        const bool reward = game::GameHost::Current().IsRewardMode();
        line += std::string("reached ") + (reward ? "reward" : "plain") + " mode, level " +
                std::to_string(framework::LocalData::GetLevel());
        if (reward)
            line += ", balance " + framework::CurrencyFormat::FormatWithSymbol(framework::CurrencyFormat::GetCashBalance(),
                                                                               framework::CurrencyFormat::kCashType);
        if (BoardTakesTaps())
            line += ", the board taking taps";
        else if (e.FindObjectOfType<game::WelcomeView>())
            line += ", on the welcome view";
        else if (e.FindObjectOfType<game::MainView>())
            line += ", on the main view";
    }
    line += ", after " + std::to_string(e.time().frameCount) + " frames with --seed " + std::to_string(seed_);
    if (!options_.screenshot.empty()) line += "; picture in " + options_.screenshot;
    return line;
}

void GameApp::Redraw() {
    if (!scene_) return;
    const std::size_t seen = dump_.PendingTexts();
    scene_->DrawFrame();
    dump_.DropPendingTextsFrom(seen);
}

int GameApp::Run() {
    using clock = std::chrono::steady_clock;
    // Nobody watches a headless run: only the frame its picture keeps is drawn (a
    // run that dumps its frames reads every one).
    const bool drawAll = !options_.headless || !options_.dumpFrames.empty();
    scene_->SetDrawEveryFrame(drawAll);
    last_ = clock::now();
    auto due = last_;
    for (long frame = 0; (options_.frames < 0 || frame < options_.frames) && !engine_->isQuitting(); ++frame) {
        Frame();
        // A fixed step runs as fast as it can; real time holds the target frame rate.
        // Frames keep to a schedule, so a late wake-up is made up by the next frame
        // rather than added to every one; a run more than a frame behind starts anew.
        const int fps = engine_->targetFrameRate();
        if (options_.step > 0 || fps <= 0) continue;
        const auto period = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
        due += period;
        const auto now = clock::now();
        if (due + period < now)
            due = now;
        else
            std::this_thread::sleep_until(due);
    }
    if (!options_.screenshot.empty()) {
        if (!drawAll) scene_->DrawFrame();
        if (!renderer_->SaveScreenshot(options_.screenshot)) {
            platform::Log::Error("The screenshot " + options_.screenshot + " could not be written");
            return 1;
        }
    }
    return 0;
}

platform::Vector2 GameApp::ScreenPointOf(const game::Piece& tile, int screenHeight) {
    platform::Camera* camera = platform::Camera::main();
    return camera ? ScreenPointOf(tile, *camera, screenHeight) : platform::Vector2{};
}

platform::Vector2 GameApp::ScreenPointOf(const game::Piece& tile, const platform::Camera& camera, int screenHeight) {
    platform::Vector3 p = camera.WorldToScreenPoint(platform::Transform::Of(tile).position());
    return {p.x, static_cast<float>(screenHeight) - p.y};
}

std::vector<game::Piece*> GameApp::TappableTiles() const {
    std::vector<game::Piece*> out;
    if (!game::Raycast::canClick) return out;
    auto* spawner = engine_->FindObjectOfType<game::PieceSpawner>();
    platform::Camera* camera = platform::Camera::main();
    if (!spawner || !camera) return out;
    const int height = renderer_->ScreenSize().height;
    std::vector<game::Piece*> uncovered;
    std::vector<platform::Vector2> points;
    for (auto& handle : spawner->allPiece) {
        game::Piece* tile = handle.get();
        if (!tile || !tile->OnBoard() || !tile->overlapSet.empty()) continue;
        platform::Vector2 at = ScreenPointOf(*tile, *camera, height);
        uncovered.push_back(tile);
        // The event system works in pixels with y up.
        points.emplace_back(at.x, static_cast<float>(height) - at.y);
    }
    // Checked every frame until the board first takes taps: the interface is gathered
    // once for all the tiles.
    const std::vector<bool> screened = platform::ui::EventSystem::Of(*engine_).AnyUnder(points);
    for (std::size_t i = 0; i < uncovered.size(); ++i)
        if (!screened[i]) out.push_back(uncovered[i]);
    return out;
}

bool GameApp::BoardTakesTaps() const { return !TappableTiles().empty(); }

}  // namespace app
