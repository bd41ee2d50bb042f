/*
 * Starts ad mediation and serves the calls that choose, show and query ads, all over one
 * process-wide AdState. Init needs a live Ad component before it starts the networks; their
 * start-up code then fills the per-format lists, and a show call picks from those lists by score.
 * The notices of the chosen instance carry a text, which is dropped or examined here before the
 * caller's argument-free callback runs. Awake and OnDestroy keep the state's instance in step with
 * the component's life, and an app pause is passed on to the instances of one network.
 */
#include "ads/Ad.h"

#include "ads/AdState.h"
#include "ads/bigo/BigoRewardVideoAdapter.h"
#include "ads/core/AdPlatform.h"
#include "ads/netmarvel/SdkMgr.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonText.h"
#include "platform/vendors/MaxSdk.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/crypto/Utils.h"
#include "sdk/log/QueltLog.h"

namespace ads {

using sdk::QueltConfig;
using sdk::QueltLog;

namespace detail {

// Built on first use, so no static initialisation order matters. The start-up and revenue code
// read and change this same object.
AdState& State() {
    static AdState state;
    return state;
}

// Overwrites just the rule fields. Unit ids and the floor stay as they are, so callers may fill
// those before or after this call.
void MakeDefault(ThrottleConfig& config) {
    config.showLoading = 0;
    config.SetIllegalClickRate(Ad::kDefaultIllegalClickRate);
    config.SetIllegalMultiClick(Ad::kDefaultIllegalMultiClick);
    config.isDefault = true;
    config.maxDisplay = -1;
}

// Throws on text that is not JSON, on a value that is not an object and on a missing configs
// member, so the caller must catch. The records are returned shared because an ad instance can
// keep one while the strategy list holds it too.
std::vector<std::shared_ptr<ThrottleConfig>> ParseStrategyValue(const std::string& value) {
    nlohmann::json document = platform::ParseJsonOrThrow(value);
    if (!document.is_object()) throw std::invalid_argument("the strategy value is not a JSON object");
    auto member = document.find(Ad::kConfigsMember);
    if (member == document.end())
        throw std::invalid_argument(std::string("the strategy value has no ") + Ad::kConfigsMember);
    std::vector<std::shared_ptr<ThrottleConfig>> out;
    for (auto& record : ReadThrottleConfigs(*member)) out.push_back(std::make_shared<ThrottleConfig>(std::move(record)));
    return out;
}

}  // namespace detail

namespace {

using detail::State;

// The choice rule, the same for every format.
template <class T>
std::shared_ptr<T> Pick(const std::vector<std::shared_ptr<T>>& list, const std::string& scene) {
    // This check also protects the list[0] access below.
    if (list.empty()) return nullptr;
    // A lone instance is returned without being scored, so even a poor score cannot rule it out.
    if (list.size() == 1) return list.front();
    std::size_t bestIndex = 0;
    double best = list[0]->GetBidValue(scene);
    QueltLog::Log("ad choice: first score " + sdk::Utils::DefaultText(best));
    for (std::size_t i = 1; i < list.size(); ++i) {
        double score = list[i]->GetBidValue(scene);
        // The strict comparison lets the earlier instance win a tie: scores 0.2, 0.5, 0.5 give
        // index 1, the first 0.5.
        if (best < score) {
            best = score;
            bestIndex = i;
        }
    }
    const QvAdInfo* info = list[bestIndex]->GetAdInfo();
    QueltLog::Log("ad choice: best score " + sdk::Utils::DefaultText(best));
    QueltLog::Log("ad choice: unit " + (info ? info->adUnitId : std::string()));
    return list[bestIndex];
}

// Logs but still returns null when there is no default, so callers must test the result before
// using it.
template <class T>
std::shared_ptr<T> Default(const std::shared_ptr<T>& instance, const char* what) {
    if (!instance) QueltLog::LogError(std::string("no default ") + what + " instance");
    return instance;
}

// Handles interstitials and app-open ads alike, and reports a missing ad through didFailed. Show
// takes the failure handler before the hide handler, the reverse of this function's own
// parameters; swapping them would report a closed ad as failed.
template <class T>
void ShowFullscreen(const std::shared_ptr<T>& ad, const std::string& sceneType, Ad::Callback didHide,
                    Ad::Callback didFailed, const char* what) {
    if (!ad) {
        QueltLog::LogError(std::string("no ") + what + " to show for " + sceneType);
        if (didFailed) didFailed();
        return;
    }
    ad->Show(
        sceneType,
        [didFailed](const std::string&) {
            // Callers may pass an empty callback, and calling an empty std::function throws, hence
            // the test before each call.
            if (didFailed) didFailed();
        },
        [didHide](const std::string&) {
            if (didHide) didHide();
        });
}

}  // namespace

// Defined here rather than in the header, so that Ad.h need not include the Bigo adapter.
const char* Ad::PauseNetworkName() { return BigoRewardVideoAdapter::kNetworkName; }

// --- lifecycle

void Ad::Awake() { State().instance = this; }

void Ad::OnDestroy() {
    // Clears the entry just when it still names this component. If another Ad has registered
    // since, its entry must survive the end of the older one.
    if (State().instance.get() == this) State().instance.reset();
}

void Ad::OnApplicationPause(bool paused) { ForwardPause(paused); }

Ad* Ad::instance() { return State().instance.get(); }
bool Ad::isInitialized() { return State().isInitialized; }

std::vector<std::shared_ptr<iRewarVideoAd>>& Ad::rewardVideoAds() { return State().rewardVideoAds; }
std::vector<std::shared_ptr<iInterstitialAd>>& Ad::interstitialAds() { return State().interstitialAds; }
std::vector<std::shared_ptr<iOpenAd>>& Ad::openAds() { return State().openAds; }
std::vector<std::shared_ptr<ThrottleConfig>>& Ad::throttleConfigs() { return State().throttleConfigs; }

void Ad::ResetForTests() {
    State() = detail::AdState{};
    SdkMgr::ResetForTests();
}

// --- start

void Ad::Init() {
    const std::string nmKey = QueltConfig::NetMarvelKey();
    // NetMarvel's bridge depends on its own key alone: it is set up even when the missing MAX key
    // ends Init below, and again on each further Init call.
    if (!nmKey.empty()) {
        SdkMgr::Init(nmKey);
        SdkMgr::SetAdDebug(QueltConfig::IsDebug());
        SdkMgr::SetLogDebug(QueltConfig::IsDebug());
    }
    if (QueltConfig::MaxAppKey().empty()) {
        QueltLog::Log("no MAX key: ad mediation stays off");
        return;
    }
    detail::AdState& s = State();
    if (!s.isInitialized) {
        // Without an engine Init returns before either flag is set, so a later call can try again.
        auto* engine = platform::Engine::TryCurrent();
        if (!engine) {
            QueltLog::LogError("ad mediation needs a running engine");
            return;
        }
        // An object already named "Ad" is reused as it is and gets no component here, which is why
        // instance() is checked further down.
        if (!engine->Find(kObjectName)) {
            platform::GameObject* object = engine->CreateObject(kObjectName);
            object->AddComponent<Ad>();
            // The program's one dispatcher carries the networks' notices; a second one
            // would run the actions behind a failed one in the same frame.
            if (!sdk::MainThreadDispatcher::Instance()) object->AddComponent<sdk::MainThreadDispatcher>();
            object->DontDestroyOnLoad();
        }
        s.isInitialized = true;
    }
    Ad* ad = instance();
    if (!ad) {
        QueltLog::LogError("the object \"Ad\" carries no Ad component; mediation cannot start");
        return;
    }
    if (s.networksStarted) {
        // Each start adds instances and revenue subscriptions: a second would report
        // every impression twice.
        QueltLog::LogWarning("ad mediation is started already; Init changes nothing");
        return;
    }
    // Set before the two calls, so an Init reached from inside them stops at the check above.
    s.networksStarted = true;
    ad->InitMax();
    ad->FetchNetworkStrategy();
}

// --- choice and show

std::shared_ptr<iRewarVideoAd> Ad::PickRewardVideo(const std::string& scene) { return Pick(State().rewardVideoAds, scene); }
std::shared_ptr<iInterstitialAd> Ad::PickInterstitial(const std::string& scene) {
    return Pick(State().interstitialAds, scene);
}
std::shared_ptr<iOpenAd> Ad::PickOpenAd(const std::string& scene) { return Pick(State().openAds, scene); }

// Shows the best reward video and tries an interstitial when that fails. With no reward video at
// all it reports failure at once and does not try the interstitial.
void Ad::ShowVideo(const std::string& sceneType, Callback didReward, Callback didFail) {
    auto video = PickRewardVideo(sceneType);
    if (!video) {
        QueltLog::LogError("no reward video to show for " + sceneType);
        if (didFail) didFail();
        return;
    }
    // Both handlers outlive this call and are copied, so they share one flag on the heap instead
    // of each holding its own bool.
    auto closed = std::make_shared<bool>(false);
    // The flag is raised before didReward runs, so a failure notice that arrives during the
    // callback already counts as late.
    auto reward = [closed, didReward](const std::string&) {
        *closed = true;
        if (didReward) didReward();
    };
    auto fail = [closed, sceneType, didReward, didFail](const std::string& text) {
        if (*closed) {
            // The request has rewarded: a later failure of it is not the caller's news.
            QueltLog::Log("reward video for " + sceneType + " rewarded already; its failure \"" + text + "\" is dropped");
            return;
        }
        // This text skips the fallback and goes straight to didFail, so no interstitial can grant
        // a reward in its place.
        if (text == noFallbackMarker) {
            if (didFail) didFail();
            return;
        }
        // The pick uses the plain scene, while the show uses the suffixed one: "shop" is scored as
        // "shop" but shown as "shop_video_fallback".
        auto interstitial = PickInterstitial(sceneType);
        if (!interstitial) {
            if (didFail) didFail();
            return;
        }
        interstitial->Show(
            sceneType + fallbackSceneSuffix,
            [didFail](const std::string&) {
                if (didFail) didFail();
            },
            [didReward](const std::string&) {
                if (didReward) didReward();
            });
    };
    video->Show(sceneType, reward, fail, nullptr);
}

void Ad::ShowInterstitial(const std::string& sceneType, Callback didHide, Callback didFailed) {
    ShowFullscreen(PickInterstitial(sceneType), sceneType, std::move(didHide), std::move(didFailed), "interstitial");
}

void Ad::ShowOpenAd(const std::string& sceneType, Callback didHide, Callback didFailed) {
    ShowFullscreen(PickOpenAd(sceneType), sceneType, std::move(didHide), std::move(didFailed), "app-open ad");
}

bool Ad::IsVideoAvailable() {
    // Asks just the instance picked for the empty scene whether it is ready; the others in the
    // list are not asked. The two checks below work the same way.
    auto ad = PickRewardVideo("");
    return ad && ad->IsReady();
}

bool Ad::IsInterstitialAvailable() {
    auto ad = PickInterstitial("");
    return ad && ad->IsReady();
}

bool Ad::IsOpenAdAvailable() {
    auto ad = PickOpenAd("");
    return ad && ad->IsReady();
}

std::shared_ptr<iRewarVideoAd> Ad::RewardVideo() { return Default(State().defaultRewardVideo, "reward video"); }
std::shared_ptr<iInterstitialAd> Ad::Interstitial() { return Default(State().defaultInterstitial, "interstitial"); }
std::shared_ptr<iOpenAd> Ad::OpenAd() { return Default(State().defaultOpenAd, "app-open"); }
std::shared_ptr<iBannerAds> Ad::Banner() { return Default(State().defaultBanner, "banner"); }

// Answers false until both defaults exist. The reward video is not asked once the interstitial has
// said yes.
bool Ad::CheckBackFromAndroidActivity() {
    detail::AdState& s = State();
    if (!s.defaultInterstitial || !s.defaultRewardVideo) return false;
    if (s.defaultInterstitial->CheckBackFromActivity()) return true;
    return s.defaultRewardVideo->CheckBackFromActivity();
}

void Ad::ShowMaxMediationDebugger() { platform::MaxSdk::Current().ShowMediationDebugger(); }

void Ad::ForwardPause(bool paused) {
    // An empty reward video list stops the forwarding for the other two formats as well.
    if (!AdPlatform::IsDevice() || State().rewardVideoAds.empty()) return;
    const std::string network = PauseNetworkName();
    auto first = [&](auto& list) {
        for (auto& ad : list)
            if (ad->GetNetworkName() == network) {
                ad->OnPause(paused);
                // Leaves the lambda, not ForwardPause, so each list still gets its own search and
                // at most one instance per list is told.
                return;
            }
    };
    first(State().rewardVideoAds);
    first(State().interstitialAds);
    first(State().openAds);
}

}  // namespace ads
