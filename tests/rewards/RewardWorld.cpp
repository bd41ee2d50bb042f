/*
 * Builds the headless world the reward tests run in, and the ads that answer as a test dictates.
 * The constructor resets the process-wide managers, event bus and configs, then points them at
 * this object's own members. The destructor detaches them again, so one world must end before the
 * next begins. The fakes record each scene asked for, then call the matching callback at once or
 * keep it for the test to call later. Currency events raised while the world lives are collected
 * in a list that tests can inspect.
 */
#include "tests/rewards/RewardWorld.h"

#include <memory>

#include "framework/config/CurrencyConfig.h"
#include "framework/config/GameConfigs.h"
#include "framework/events/EventBus.h"
#include "framework/money/CurrencyFormat.h"
#include "framework/ui/GameUIRoot.h"
#include "framework/ui/PrefabBinder.h"
#include "framework/ui/RewardUIRoot.h"
#include "framework/ui/ToastUIRoot.h"
#include "framework/ui/ViewComponents.h"
#include "game/economy/AdHelper.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/WithdrawManager.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Templates.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Screen.h"
#include "platform/services/Crypto.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiComponents.h"
#include "rewards/RewardComponents.h"
#include "sdk/config/NetConfigMgr.h"

namespace rewards_test {

using framework::CurrencyToastLevel;
using platform::Vector3;

// Runs at most one of the two callbacks, before the show call returns. An empty callback is
// skipped, since calling an empty std::function throws. Videos and interstitials share one pending
// pair, so a second waiting ad replaces the callbacks of the first.
void FakeAds::Answer(AdAnswer answer, std::function<void()> done, std::function<void()> fail) {
    switch (answer) {
        case AdAnswer::Pay:
            if (done) done();
            break;
        case AdAnswer::Fail:
            if (fail) fail();
            break;
        case AdAnswer::Wait:
            pendingDone = std::move(done);
            pendingFail = std::move(fail);
            break;
    }
}

void FakeAds::ShowVideo(const std::string& scene, std::function<void()> done,
                        std::function<void()> fail) {
    // Recorded before answering, so a callback that runs at once already finds its scene in the
    // list.
    videos.push_back(scene);
    Answer(video, std::move(done), std::move(fail));
}

void FakeAds::ShowInterstitial(const std::string& scene, std::function<void()> done,
                               std::function<void()> fail) {
    interstitials.push_back(scene);
    Answer(interstitial, std::move(done), std::move(fail));
}

// Exactly one outcome runs per show: a rewarded ad does not also report a close. With Wait all
// three callbacks are kept, and the test picks which to call.
void FakeWebAds::Show(const std::string& scene, Action openFail, Action close, Action reward,
                      const std::string&, const sdk::H5TxtConfig*) {
    shown.push_back(scene);
    switch (answer) {
        case WebAdAnswer::Reward:
            if (reward) reward();
            break;
        case WebAdAnswer::Close:
            if (close) close();
            break;
        case WebAdAnswer::OpenFail:
            if (openFail) openFail();
            break;
        case WebAdAnswer::Wait:
            pendingOpenFail = std::move(openFail);
            pendingClose = std::move(close);
            pendingReward = std::move(reward);
            break;
    }
}

namespace {

// The roots draw as the game's do: in front of a camera of orthographic size 5.
template <class R>
R* MakeRoot(platform::Engine& engine, const char* name, platform::Camera& camera) {
    platform::GameObject* o = engine.CreateObject(name);
    auto* canvas = o->AddComponent<platform::ui::Canvas>();
    canvas->SetRenderMode(platform::ui::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(&camera);
    return o->AddComponent<R>();
}

}  // namespace

RewardWorld::RewardWorld() {
    // With the cameras' orthographic size of 5, the 1920 pixels of height span 10 world units, so
    // one unit is 192 pixels.
    platform::Screen::SetSize(1080, 1920);
    platform::Screen::SetSafeArea({0, 0, 1080, 1920});
    platform::ui::RegisterUiComponents();
    framework::PrefabBinder::Register();
    framework::RegisterViewComponents();
    rewards::RegisterRewardComponents();
    framework::EventBus::ResetForTests();
    framework::GameConfigs::Reset();
    // The lookup reads the modules map when it is called, so a fixture can fill the map after this
    // constructor has run. A name not in the map yields nullopt.
    framework::GameConfigs::SetSources(
        {[this](std::string_view name) -> std::optional<std::string> {
             auto it = modules.find(std::string(name));
             if (it == modules.end()) return std::nullopt;
             return it->second;
         },
         [] { return std::string("en"); }, [] { return std::string("US"); }});
    game::WithdrawManager::DisposeInstance();
    game::CurrencyManager::Reset();
    framework::CurrencyConfig currency;
    currency.countryExchanges = {{"en,us", 1, "$"}};
    currency.typeConfigs = {{0, 2}};
    game::CurrencyManager::Init(currency, "en", "US");
    game::GameHost::Install(&host);
    game::AdHelper::SetFacade(&ads);
    auto web = std::make_unique<FakeWebAds>();
    // The raw pointer is taken before the move, which leaves the unique_ptr empty.
    webAds = web.get();
    sdk::AdMediation::Install(std::move(web));

    platform::GameObject* cameraObject = engine.CreateObject("UICamera");
    platform::Transform::Of(*cameraObject).SetPosition({0, 0, -100});
    uiCamera = cameraObject->AddComponent<platform::Camera>();
    gameRoot = MakeRoot<framework::GameUIRoot>(engine, "GameUIRoot", *uiCamera);
    rewardRoot = MakeRoot<framework::RewardUIRoot>(engine, "RewardUIRoot", *uiCamera);
    MakeRoot<framework::ToastUIRoot>(engine, "ToastUIRoot", *uiCamera);

    // Must come after the bus reset above, which would otherwise drop this listener.
    framework::EventBus::AddListener<CurrencyToastLevel, Vector3, double>(
        framework::GameEventId::CurrencyGained,
        [this](CurrencyToastLevel level, Vector3 at, double amount) {
            gains.push_back({level, at, amount});
        });
}

// The body runs before any member is destroyed, so the host, the ads and the engine still exist
// while the globals let go of them.
RewardWorld::~RewardWorld() {
    game::AdHelper::SetFacade(nullptr);
    sdk::AdMediation::Install(nullptr);
    game::GameHost::Install(nullptr);
    game::WithdrawManager::DisposeInstance();
    game::CurrencyManager::Reset();
    framework::GameConfigs::Reset();
    // Replaces the lookup that captured this object, which would dangle once the world is gone.
    framework::GameConfigs::SetSources(framework::ConfigSources::Sdk());
    sdk::NetConfigMgr::Reset();
    framework::EventBus::ResetForTests();
}

// Each extra JSON is embedded as a string, not as a nested object, and the whole document is then
// gzipped and Base64-encoded for the parser. An empty map gives an empty module list.
void RewardWorld::SetSdkModules(const std::map<std::string, nlohmann::json>& extraJson) {
    nlohmann::json list = nlohmann::json::array();
    for (auto& [name, extra] : extraJson)
        list.push_back({{"name", name}, {"extraJson", extra.dump()}});
    const std::string document = nlohmann::json{{"moduleConfigs", list}}.dump();
    sdk::NetConfigMgr::ParseModuleConfig(
        platform::Crypto::Base64Encode(platform::Crypto::GzipCompress(document)));
}

// The view is only requested here; OpenReward steps two frames before it looks for the instance.
void RewardWorld::OpenNamed(const std::string& name, bool queued) {
    if (queued)
        rewardRoot->AddQueueViewNamed(name, nullptr, nullptr);
    else
        rewardRoot->AddViewNamed(name, nullptr, nullptr);
}

platform::GameObject* RewardWorld::Make(const std::string& address) {
    auto handle = platform::AssetStore::Current().LoadByPath<platform::Template>(address);
    return platform::Templates::Instantiate(handle, &gameRoot->gameObject());
}

double RewardWorld::Balance() const { return framework::CurrencyFormat::GetCashBalance(); }

}  // namespace rewards_test
