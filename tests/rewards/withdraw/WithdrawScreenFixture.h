#pragma once
// The withdraw screens over a fresh local store: the three view roots on a screen-sized
// canvas, the packaged templates, the "withdraw" and "currency" modules of the test
// (language pt, country BR, symbol R$), server time anchored and moved with a manual
// clock, and records of what the screens send out: sounds, toasts, top toasts,
// analytics events and game events.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "framework/events/EventBus.h"
#include "framework/guide/GuideComponents.h"
#include "framework/text/SoundNames.h"
#include "framework/ui/GameUIRoot.h"
#include "framework/ui/PrefabBinder.h"
#include "framework/ui/QvView.h"
#include "framework/ui/RewardUIRoot.h"
#include "framework/ui/ToastUIRoot.h"
#include "framework/ui/ViewComponents.h"
#include "framework/ui/ViewCountNotifier.h"
#include "game/core/GameHost.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/WithdrawManager.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/media/NullAudioPlayer.h"
#include "platform/scene/Screen.h"
#include "platform/services/Reachability.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiComponents.h"
#include "rewards/withdraw/TopToastHost.h"
#include "rewards/withdraw/WithdrawArt.h"
#include "rewards/withdraw/WithdrawComponents.h"
#include "rewards/withdraw/WithdrawItemCondition.h"
#include "sdk/stats/BigDataFormat.h"
#include "sdk/stats/BigDataManager.h"
#include "sdk/time/ServerTimeMgr.h"
#include "tests/support/FakeAdMediation.h"
#include "tests/support/TempStore.h"

namespace rewards::testing_withdraw {

// A stand-in for the prize wheel, which the screen opens by name.
class WheelView : public framework::QvView<WheelView> {};

// Item 0: 1, automatic, one Collect 1, pops the wheel. Item 1: 5, automatic, a multiple
// phase of 3 ads paying 2 times within 30 minutes; Level 10 and Collect 5. Item 2: 20,
// manual, a multiple phase of 2 ads paying 3 times within 60 minutes; Level 3, Watch 2,
// Login 2. Item 3: 0.5, manual, no multiple phase; Collect 5 and Collect 10.
inline nlohmann::json WithdrawModule() {
    return {{"withdrawList",
             {{{"id", 0}, {"amount", 1}, {"autoPay", true}, {"popWheel", true}, {"task", {{1, 1}}}},
              {{"id", 1}, {"amount", 5}, {"multipleAdCount", 3}, {"multiple", 2}, {"isMultipleAdOn", true},
               {"multipleDuration", 30}, {"autoPay", true}, {"task", {{0, 10}, {1, 5}}}},
              {{"id", 2}, {"amount", 20}, {"multipleAdCount", 2}, {"multiple", 3}, {"isMultipleAdOn", true},
               {"multipleDuration", 60}, {"autoPay", false}, {"task", {{0, 3}, {2, 2}, {3, 2}}}},
              {{"id", 3}, {"amount", 0.5}, {"autoPay", false}, {"task", {{1, 5}, {1, 10}}}}}},
            {"withdrawTypeOfCountry",
             {{{"country", "us"}, {"supportType", {17}}}, {{"country", "br"}, {"supportType", {20, 16, 17, 22}}}}},
            {"txt",
             {{{"code", "en,us"}, {"accTips", "Enter your account"}, {"verSucTips", "First cash-out sent"}},
              {{"code", "pt,br"}, {"accTips", "Informe a conta"}, {"verSucTips", "Primeiro saque enviado"}}}},
            {"guideLevel", 3}};
}

class WithdrawScreenFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 1080, kHeight = 1920;
    static constexpr double kStep = 1.0 / 45;

    struct Toast {
        std::string text;
        float seconds;
    };
    struct TopToast {
        std::string title, tips;
        float seconds;
    };
    class RecordingHost : public game::GameHost {
    public:
        std::vector<Toast> toasts;
        void ShowToast(const std::string& text, float seconds) override { toasts.push_back({text, seconds}); }
    };

    void SetUp() override {
        platform::Screen::SetSize(kWidth, kHeight);
        platform::Screen::SetSafeArea({0, 0, kWidth, kHeight});
        auto& registry = platform::ComponentRegistry::Global();
        platform::ui::RegisterUiComponents(registry);
        framework::RegisterViewComponents(registry);
        framework::PrefabBinder::Register(registry);
        framework::RegisterGuideComponents(registry);
        RegisterWithdrawComponents(registry);
        framework::RegisterView<WheelView>(registry);
        RegisterWithdrawPictures(store);
        store.Register(std::make_shared<platform::Template>(
            "WheelView", nlohmann::json::parse(R"({"name": "WheelView", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "Canvas"}, {"type": "WheelView"}]})")));

        modules["withdraw"] = WithdrawModule().dump();
        modules["currency"] = nlohmann::json{{"countryExchanges", {{{"code", "pt,br"}, {"symbol", "R$"}}}},
                                             {"typeConfigs", {{{"type", 0}, {"dotDigits", 2}}}}}
                                  .dump();
        framework::GameConfigs::SetSources(
            {[this](std::string_view name) -> std::optional<std::string> {
                 auto it = modules.find(std::string(name));
                 if (it == modules.end()) return std::nullopt;
                 return it->second;
             },
             [] { return std::string("pt"); }, [] { return std::string("BR"); }});
        platform::Reachability::SetReachable(false);  // payouts stay on the device
        sdk::ServerTimeMgr::Reset();
        sdk::ServerTimeMgr::SetServerNow("2024-05-01 12:00:00");
        game::CurrencyManager::Reset();
        game::CurrencyManager::Init();
        game::WithdrawManager::DisposeInstance();

        framework::EventBus::ResetForTests();
        framework::ViewCountNotifier::ResetForTests();
        auto player = std::make_unique<platform::media::NullAudioPlayer>();
        audio = player.get();
        framework::SoundNames::LoadInto(*player);
        previousAudio = platform::media::AudioPlayer::InstallShared(std::move(player));
        game::GameHost::Install(&host);
        TopToastHost::Install([this](const std::string& title, const std::string& tips, float seconds) {
            topToasts.push_back({title, tips, seconds});
        });
        auto ads = std::make_unique<testing_support::FakeAdMediation>();
        this->ads = ads.get();
        sdk::AdMediation::Install(std::move(ads));
        WithdrawItemCondition::SetActiveDaysSource([this] { return activeDays; });
        sdk::BigDataManager::Dispose();
        sdk::BigDataManager::SetTransport({[](const sdk::BigData&, std::function<void(bool)> done) { done(false); },
                                           [] { return false; }});

        game = MakeRoot<framework::GameUIRoot>("GameUIRoot");
        reward = MakeRoot<framework::RewardUIRoot>("RewardUIRoot");
        toast = MakeRoot<framework::ToastUIRoot>("ToastUIRoot");
        Frame();
    }

    void TearDown() override {
        for (auto* r : engine.roots()) engine.Destroy(r);
        Frame();
        sdk::BigDataManager::Dispose();
        sdk::BigDataManager::SetTransport(sdk::BigDataManager::DefaultTransport());
        WithdrawItemCondition::SetActiveDaysSource(nullptr);
        sdk::AdMediation::Install(std::make_unique<sdk::NoAdMediation>());
        TopToastHost::Install(nullptr);
        game::GameHost::Install(nullptr);
        platform::media::AudioPlayer::InstallShared(std::move(previousAudio));
        framework::ViewCountNotifier::ResetForTests();
        framework::EventBus::ResetForTests();
        game::WithdrawManager::DisposeInstance();
        game::CurrencyManager::Reset();
        sdk::ServerTimeMgr::Reset();
        platform::Reachability::SetReachable(true);
        framework::GameConfigs::SetSources(framework::ConfigSources::Sdk());
    }

    template <class R>
    R* MakeRoot(const std::string& name) {
        platform::GameObject* o = engine.CreateObject(name);
        o->AddComponent<platform::ui::Canvas>();
        return o->AddComponent<R>();
    }

    // One frame; the clocks (and so server time) move with it.
    void Frame(double seconds = kStep) {
        clock.Advance(seconds);
        engine.Step(seconds);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kStep) Frame();
    }

    game::WithdrawManager& Manager() { return *game::WithdrawManager::Instance(); }

    // Opens a view of class T on the reward root and runs the frames until it has started.
    template <class T>
    T* Open(std::vector<framework::ViewState>* states = nullptr,
            std::function<void(T*)> onDidShow = nullptr) {
        T* shown = nullptr;
        reward->AddView<T>(
            [&shown, onDidShow](T* v) {
                shown = v;
                if (onDidShow) onDidShow(v);
            },
            states ? Record(*states) : framework::ViewStateHandler());
        for (int i = 0; i < 3 && !shown; ++i) Frame();
        Frame();  // its Start
        EXPECT_NE(shown, nullptr);
        return shown;
    }
    framework::ViewStateHandler Record(std::vector<framework::ViewState>& into) {
        return [&into](framework::ViewState s) { into.push_back(s); };
    }
    // The open view of class T, if any.
    template <class T>
    T* Find() {
        for (T* v : engine.FindObjectsOfType<T>(true))
            if (!v->closed() && !v->gameObject().destroyPending()) return v;
        return nullptr;
    }
    // Runs frames until a view of class T is open and started.
    template <class T>
    T* Await() {
        for (int i = 0; i < 4; ++i) {
            Frame();
            if (T* v = Find<T>()) {
                Frame();
                return v;
            }
        }
        return nullptr;
    }
    static void Press(platform::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        button->Press();
    }

    // The stored account the player entered and selected.
    void Enter(framework::AccountType type, const std::string& account, const std::string& name = "") {
        Manager().SetAccountInfo(type, game::AccountInfo{type, account, name});
        Manager().SetCurSelectType(type);
    }
    void SetBalance(double cash) {
        game::CurrencyManager::AddCurrency(0, cash - game::CurrencyManager::GetBalance(0));
    }
    // A stored record, as an earlier run left it.
    void Store(int id, game::WithdrawState state, double hoursAgo = 0, int ads = 0, int target = 0) {
        game::WithdrawData d = Manager().GetWithdrawData(id);
        d.state = state;
        d.withdrawalTime = sdk::ServerTimeMgr::GetRealDateTime().AddSeconds(-hoursAgo * 3600);
        d.multipleAdCount = ads;
        d.multipleAdTarget = target;
        d.accountInfo = game::AccountInfo{framework::AccountType::Pix, "12345678900", "Ana"};
        Manager().SaveWithdrawData(d);
    }

    // The name and parameters of every analytics event so far, oldest first.
    std::vector<std::pair<std::string, nlohmann::json>> Tracked() {
        std::vector<std::pair<std::string, nlohmann::json>> out;
        for (const sdk::BigDataSaveData& event : sdk::BigDataManager::getInstance()->offlineQueue) {
            nlohmann::json info = event.info.empty() ? nlohmann::json::object() : nlohmann::json::parse(event.info);
            info.erase(sdk::BigDataFormat::kStrategyMember);
            out.emplace_back(event.name, info);
        }
        return out;
    }
    std::vector<nlohmann::json> TrackedAs(const std::string& name) {
        std::vector<nlohmann::json> out;
        for (auto& [n, info] : Tracked())
            if (n == name) out.push_back(info);
        return out;
    }

    platform::ManualClock clock;
    testing_support::TempStore tempStore;
    platform::Engine engine;
    platform::AssetStore& store = platform::AssetStore::Of(engine);
    std::map<std::string, std::string> modules;
    platform::media::NullAudioPlayer* audio = nullptr;
    std::unique_ptr<platform::media::AudioPlayer> previousAudio;
    RecordingHost host;
    std::vector<TopToast> topToasts;
    testing_support::FakeAdMediation* ads = nullptr;
    std::optional<int> activeDays = 1;
    framework::GameUIRoot* game = nullptr;
    framework::RewardUIRoot* reward = nullptr;
    framework::ToastUIRoot* toast = nullptr;
};

}  // namespace rewards::testing_withdraw
