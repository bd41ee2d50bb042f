/*
 * Runs the start-up as one coroutine that waits on flags set by callbacks. The loading view's
 * first ShowSuccess starts it; the SDK callback sets sdkReady, and LoadConfigs and the loaded
 * scene set the two flags behind IsGameReady. Callbacks given to the SDK, the views and the asset
 * loader hold a handle to Main, so one that arrives after Main is gone does nothing.
 */
#include "game/startup/Main.h"

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/SoundNames.h"
#include "framework/ui/GameUIRoot.h"
#include "game/core/GameHost.h"
#include "game/economy/AdHelper.h"
#include "game/economy/CurrencyManager.h"
#include "game/scene/GameScene.h"
#include "game/views/GameView.h"
#include "game/views/LoadingView.h"
#include "game/views/MainView.h"
#include "game/views/WelcomeView.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/AudioPlayer.h"
#include "platform/media/Haptics.h"
#include "platform/media/Localization.h"
#include "platform/tween/Tweens.h"
#include "sdk/config/NetConfigMgr.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/core/QueltSDK.h"
#include "sdk/events/Events.h"

namespace game {

using framework::LocalData;
using platform::Handle;

namespace {

bool RewardMode() { return GameHost::Current().IsRewardMode(); }

// Null is logged here, so callers only have to skip their work.
framework::GameUIRoot* GameRoot() {
    framework::GameUIRoot* root = framework::GameUIRoot::Instance();
    if (!root) platform::Log::Error("Main: the scene has no GameUIRoot");
    return root;
}

}  // namespace

void Main::Start() {
    platform::Application::SetTargetFrameRate(kFrameRate);
    framework::GameUIRoot* root = GameRoot();
    if (!root) return;
    Handle<Main> self(this);
    root->AddView<LoadingView>(kLoadingViewOrder, nullptr, [self](framework::ViewState state) {
        if (Main* m = self.get()) m->OnLoadingViewState(state);
    });
}

void Main::OnDestroy() {
    // The list belongs to the SDK's events and the delegate is bound to this object, so it has to
    // be taken out before the object goes. The flag is false if start-up never got as far as
    // adding it.
    if (revenueHooked_) sdk::Events::onRevenuePaid().Remove(platform::Delegate<double>::Bind(this, &Main::OnAdRevenuePaid));
}

void Main::OnLoadingViewState(framework::ViewState state) {
    // The view may report states more than once; a second sequence would repeat the SDK start and
    // add the views again.
    if (state != framework::ViewState::ShowSuccess || sequenceStarted_) return;
    sequenceStarted_ = true;
    StartRoutine(StartUpSequence());
}

void Main::InitSdk() {
    Handle<Main> self(this);
    sdk::QueltSDK::Instance().Init([self](bool success, const std::shared_ptr<sdk::QueltUserInfo>& user) {
        if (Main* m = self.get()) m->OnSdkInitCompleted(success, user);
    });
}

// The success flag is not used: what counts is whether there is a user record and whether the
// module configuration is already loaded. The packed copy is read only when both are missing.
void Main::OnSdkInitCompleted(bool, const std::shared_ptr<sdk::QueltUserInfo>& user) {
    CurrencyManager::Init();
    if (!user && !sdk::NetConfigMgr::IsLoaded()) {
        // The SDK did not start (or made no record): nothing fetched the module
        // configuration, so the levels come from the copy packed with the asset.
        platform::Log::Warning("Main: no user record; playing in plain mode from the packaged configuration");
        sdk::NetConfigMgr::LoadModuleConfig([](bool loaded) {
            if (!loaded) platform::Log::Error("Main: the packaged module configuration did not load");
        });
    }
    // Reached after a failed start as well. StartUpSequence waits for this flag, so without it the
    // game would stay on the loading view.
    MarkSdkReady();
}

void Main::MarkSdkReady() {
    sdkReady = true;
    platform::Log::Info(kSdkReadyLog);
    // The hook may not be installed, and calling an empty std::function throws.
    if (sdk::QueltConfig::IsDebug() && openMediationDebugger) openMediationDebugger();
}

void Main::LoadConfigs() {
    framework::GameConfigs::Init();
    AdHelper::Init();
    configsLoaded = true;
}

// Returns at once; sceneLoaded is set later, in OnGameSceneLoaded, and only when the template
// holds a GameScene.
void Main::LoadGameScene() {
    platform::Log::Info("InitGameScene");
    auto load = platform::AssetStore::Of(engine()).LoadAsync<platform::Template>(kGameSceneAddress);
    Handle<Main> self(this);
    load.Completed([self](const platform::AssetHandle<platform::Template>& h) {
        if (Main* m = self.get()) m->OnGameSceneLoaded(h);
    });
}

void Main::OnGameSceneLoaded(const platform::AssetHandle<platform::Template>& loaded) {
    if (loaded.status() != platform::AssetStatus::Succeeded) {
        // The start-up waits for the scene for ever: the loading view keeps looping.
        platform::Log::Error(std::string("Asset for ") + kGameSceneAddress + " failed to load. " + loaded.error());
        return;
    }
    platform::GameObject* instance = platform::Templates::Instantiate(loaded);
    GameScene* scene = instance ? instance->GetComponent<GameScene>() : nullptr;
    // As with a failed load, sceneLoaded stays false here and step 3 does not run.
    if (!scene) {
        platform::Log::Error(std::string("The ") + kGameSceneAddress + " template has no GameScene");
        return;
    }
    // The scene starts loading its level here, before the flag lets the start-up go on to the
    // settings.
    scene->Init();
    sceneLoaded = true;
}

void Main::OnAdRevenuePaid(double revenue) {
    platform::Log::Info(kRevenueLog + platform::media::Localization::ToText(revenue));
    LocalData::SetAdRevenue(revenue);
}

platform::Routine Main::StartUpSequence() {
    // 1. The SDK.
    InitSdk();
    // RewardMode must not be asked before this point: the mode comes from the user record, which
    // the SDK start brings. A choice made earlier would take the plain views for a reward player.
    co_await platform::WaitUntil([this] { return IsSdkReady(); });

    // 2. The configuration, the scene and the first screens; the scene arrives later.
    LoadConfigs();
    LoadGameScene();
    if (framework::GameUIRoot* root = GameRoot()) {
        root->AddView<GameView>();
        if (!RewardMode()) {
            root->AddView<MainView>();
        } else {
            // The bubble views belong to the reward layer, known here by name.
            root->AddViewNamed("FloatBubbleView", nullptr, nullptr);
            root->AddViewNamed("H5FloatBubbleView", nullptr, nullptr);
        }
    }
    // Needs both flags: LoadConfigs has set its own by now, so in practice this waits for the
    // scene.
    co_await platform::WaitUntil([this] { return IsGameReady(); });

    // 3. The player's settings and the end of loading.
    if (LocalData::GetGuideWelcome() && RewardMode())
        if (framework::GameUIRoot* root = GameRoot()) root->AddView<WelcomeView>();
    // Empty when no reward layer has set it, hence the second test.
    if (RewardMode() && offerUnpaidPrizes) offerUnpaidPrizes();
    platform::Tweens::SetCapacity(kTweenCapacity);
    auto& audio = platform::media::AudioPlayer::Shared();
    // Sounds are loaded and the player's switches applied before PlayMusic below, so the music
    // starts under the saved setting.
    framework::SoundNames::LoadInto(audio);
    audio.SetMusicOn(LocalData::GetMusic());
    audio.SetSoundOn(LocalData::GetSoundEffects());
    auto& haptics = platform::media::Haptics::Shared();
    haptics.SetActive(LocalData::GetVibrate());
    haptics.SetDebug(sdk::QueltConfig::IsDebug());
    platform::Log::Info(std::string(kHapticsLog) + (haptics.IsSupported() ? "True" : "False"));
    sdk::Events::onRevenuePaid().Add(platform::Delegate<double>::Bind(this, &Main::OnAdRevenuePaid));
    // Set right after the hook is added, so that OnDestroy removes it only if it is there.
    revenueHooked_ = true;
    // A static flag of LoadingView, raised only after views, settings and the revenue hook are in
    // place, since it marks the end of loading.
    LoadingView::LoadingCompeleted = true;
    audio.PlayMusic(framework::SoundNames::bgmMusic, true);
    GameHost::Current().Track(framework::AnalyticsEvents::app_open_suc);
    finished_ = true;
}

}  // namespace game
