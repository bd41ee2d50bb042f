/*
 * Shows the cash balance and the withdraw progress, and animates each gain that is announced on
 * the event bus. Init binds the widgets and subscribes three listeners, which OnDestroy removes
 * again. A gain runs FlyCoin, whose end starts Roll, whose end calls RefreshBalance, so the text
 * finishes on the stored balance. UpdateProgress picks the withdraw item that drives the bar and
 * leaves its id and fill in curShowId_ and fillAmount_; OnCashOutClick reads both to retire an
 * item whose target is reached.
 */
#include "rewards/currency/CurrencyToast.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/JsonText.h"
#include "framework/data/EncryptedPrefs.h"
#include "framework/data/LocalData.h"
#include "framework/events/EventBus.h"
#include "framework/money/CurrencyFormat.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/SoundNames.h"
#include "framework/ui/GameUIRoot.h"
#include "framework/ui/RewardUIRoot.h"
#include "framework/ui/ToastUIRoot.h"
#include "game/core/GameHost.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/WithdrawManager.h"
#include "game/scene/GameScene.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/AudioPlayer.h"
#include "platform/tween/Tweens.h"
#include "sdk/analytics/Analytics.h"

namespace rewards {

using framework::CurrencyFormat;
using framework::CurrencyToastLevel;
using framework::EventBus;
using framework::GameEventId;
using platform::GameObject;
using platform::Handle;
using platform::Transform;
using platform::Tweens;
using platform::Vector3;

namespace {

using FlyListener = framework::EventCenter::Listener<CurrencyToastLevel, Vector3, double>;

// This helper and the two after it build each delegate from the same object and method for adding
// and for removing, so OnDestroy can name exactly the listener that Init added.
platform::Delegate<> BalanceListener(CurrencyToast* bar) {
    return platform::Delegate<>::Bind(bar, &CurrencyToast::RefreshBalance);
}
FlyListener CoinListener(CurrencyToast* bar) {
    return FlyListener::Bind(bar, &CurrencyToast::FlyCoin);
}
platform::Delegate<> GuideListener(CurrencyToast* bar) {
    return platform::Delegate<>::Bind(bar, &CurrencyToast::CheckGuideWithdraw);
}

}  // namespace

// Reads the retired withdraw items as a map keyed by item id. A missing or empty text gives an
// empty map, which makes every item a candidate for the bar again.
std::map<int, int> CurrencyToast::LoadCashBtnBreathe() {
    std::map<int, int> seen;
    const std::string text = framework::EncryptedPrefs::GetString(kCashBtnBreatheKey, "");
    if (text.empty()) return seen;
    try {
        auto j = platform::ParseJsonOrThrow(text);
        if (!j.is_object()) throw std::invalid_argument("not an object");
        for (auto& [key, value] : j.items()) {
            // A value that is no whole number rejects the text as a whole, and so does a key that
            // std::stoi cannot read, as both end in the catch below.
            const auto count = platform::JsonToInt(value);
            if (!count) throw std::invalid_argument("\"" + key + "\" holds no whole number");
            seen[std::stoi(key)] = *count;
        }
    } catch (const std::exception& e) {
        // Read as empty, but left in the store: the next cash-out writes a whole one.
        platform::Log::Error(std::string(kCashBtnBreatheKey) + " does not read: " + e.what());
        // Entries read before the bad one are dropped too, so the caller gets either the full map
        // or an empty one, not a part of it.
        seen.clear();
    }
    return seen;
}

// JSON object keys are strings, so the id is written as text: the map {3: 0} becomes {"3":0}. The
// whole map is replaced, so callers load it, add their entry and save it.
void CurrencyToast::SaveCashBtnBreathe(const std::map<int, int>& seen) {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [id, value] : seen) j[std::to_string(id)] = value;
    framework::EncryptedPrefs::SetString(kCashBtnBreatheKey, j.dump());
}

void CurrencyToast::BindViews() {
    binder_ = gameObject().GetComponent<framework::PrefabBinder>();
    if (!binder_) {
        platform::Log::Error("CurrencyToast: no PrefabBinder on the bar");
        return;
    }
    binder_->Init();
    amountText_ = binder_->GetObj<platform::ui::RichText>("TMP_CurrencyAmount");
    progressText_ = binder_->GetObj<platform::ui::RichText>("TMP_Progress");
    // The click callback holds a handle instead of a bare pointer, and does nothing once the bar
    // is gone.
    Handle<CurrencyToast> self(this);
    cashOutButton_ = binder_->SetButton<platform::ui::Button>("Button_CashOut", [self] {
        if (auto* bar = self.get()) bar->OnCashOutClick();
    });
    fillImage_ = binder_->GetObj<platform::ui::Image>("Image_Fill");
    currencyGroup_ = binder_->GetObj<GameObject>("GameObj_Currency");
    buttonAnimator_ = binder_->GetObj<platform::ui::Animator>("Animator_Button_CashOut");
    topBg_ = binder_->GetObj<platform::ui::RectTransform>("RecTrans_Image_TopBg");
    particles_[0] = binder_->GetObj<platform::ui::ParticleSystem>("ParticleSystem_money_1");
    particles_[1] = binder_->GetObj<platform::ui::ParticleSystem>("ParticleSystem_money_2");
    particles_[2] = binder_->GetObj<platform::ui::ParticleSystem>("ParticleSystem_money_3");
}

void CurrencyToast::Init() {
    // The bound binder doubles as the mark that Init has run; a second pass would subscribe the
    // listeners again.
    if (binder_) return;  // once
    BindViews();
    // Leaves before any listener is added, so subscribed_ stays false and OnDestroy has nothing to
    // undo.
    if (!game::GameHost::Current().IsRewardMode()) {
        if (currencyGroup_) currencyGroup_->SetActive(false);
        return;
    }
    coinPool_.clear();
    RefreshBalance();
    game::CurrencyManager::AddCurrencyChangedListenerOnce(BalanceListener(this));
    EventBus::AddListener<CurrencyToastLevel, Vector3, double>(GameEventId::CurrencyGained,
                                                               CoinListener(this));
    game::GameScene::LoadLevelCompletedEvent.Add(GuideListener(this));
    subscribed_ = true;
}

void CurrencyToast::OnDestroy() {
    // Removes listeners only if Init reached its end, and clears the flag first so that a repeated
    // call does nothing.
    if (!subscribed_) return;
    subscribed_ = false;
    game::CurrencyManager::RemoveCurrencyChangedListenerIfPresent(BalanceListener(this));
    // The removal may throw. Catching it here lets the level listener still be removed and the
    // roll still be stopped, which would otherwise outlive the bar.
    try {
        EventBus::RemoveListener<CurrencyToastLevel, Vector3, double>(GameEventId::CurrencyGained,
                                                                      CoinListener(this));
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("CurrencyToast: ") + e.what());
    }
    game::GameScene::LoadLevelCompletedEvent.Remove(GuideListener(this));
    rollSequence_.Kill();
}

void CurrencyToast::RefreshBalance() {
    if (amountText_) amountText_->SetText(CurrencyFormat::GetCashBalanceText());
    UpdateProgress();
}

// Reuses a landed coin if there is one. Pooled coins are held by handle, and those whose object
// has been destroyed are discarded on the way. With the pool empty it copies the template under
// the toast root, or under the bar when there is no such root. Returns null only without a
// template.
GameObject* CurrencyToast::TakeCoin() {
    while (!coinPool_.empty()) {
        GameObject* coin = coinPool_.front().get();
        coinPool_.pop_front();
        if (coin) return coin;
    }
    GameObject* original = coinTemplate.get();
    if (!original) {
        platform::Log::Error("CurrencyToast: no coin template");
        return nullptr;
    }
    GameObject* parent = &gameObject();
    if (auto* root = framework::ToastUIRoot::Instance()) parent = &root->gameObject();
    return platform::Templates::Copy(*original, parent);
}

Vector3 CurrencyToast::CoinTarget(Vector3 fallback) const {
    if (!amountText_) return fallback;
    const auto& box = platform::ui::RectTransform::Of(amountText_->gameObject());
    const float width = box.rect().width;
    // A centred text puts its icon wherever its length says; the text's middle then.
    if (amountText_->hAlign() != platform::render::HAlign::Left || width <= 0) return box.position();
    // Laid out from the left edge, the icon (an inline picture is one font size square)
    // has its middle half a font size in.
    const auto corners = box.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    const Vector3 left = (corners[0] + corners[1]) * 0.5f, right = (corners[3] + corners[2]) * 0.5f;
    // With a font size of 40 in a box 200 wide the factor is 40 / 2 / 200 = 0.1, a tenth of the
    // way from the left edge to the right. The ratio uses the box's own units and is applied
    // between world points, so the scale of the canvas cancels out.
    return left + (right - left) * (amountText_->fontSize() / 2 / width);
}

void CurrencyToast::FlyCoin(CurrencyToastLevel level, Vector3 position, double amount) {
    auto& random = engine().random();
    // A higher level sends more coins: a level whose value is 3 adds 9 to the random base.
    const int coins = random.Range(2, 5) + 3 * static_cast<int>(level);
    // Found once, so all coins of this fly share one landing point; without a balance text they
    // return to where they started.
    const Vector3 target = CoinTarget(position);
    Handle<CurrencyToast> self(this);
    platform::Sequence outer = Tweens::NewSequence();
    for (int i = 0; i < coins; ++i) {
        GameObject* coin = TakeCoin();
        if (!coin) break;
        coin->SetActive(true);
        Transform& t = Transform::Of(*coin);
        t.SetPosition(position);
        const float dx = random.Range(-1.0f, 1.0f);
        const float dy = random.Range(-1.0f, 1.0f);
        const float r = random.Range(-10.0f, 10.0f);
        Handle<GameObject> coinHandle(coin);
        platform::Sequence own = Tweens::NewSequence();
        // Each coin scatters until 0.15 s and tilts until 0.3 s, then flies for 0.6 s and lands at
        // 0.9 s. All coins start at 0 in the outer sequence, so its end is the moment they land
        // together.
        own.Insert(0, Tweens::LocalRotate(t, Vector3(0, 0, r), kTiltSeconds))
            .Insert(0, Tweens::Move(t, Vector3(position.x + dx, position.y + dy, position.z),
                                    kScatterSeconds)
                           .SetEase(platform::Ease::OutQuint))
            .Insert(kTiltSeconds, Tweens::Move(t, target, kFlySeconds))
            .OnComplete([self, coinHandle] {
                // The coin may have been destroyed during its flight; only one that still exists
                // goes back to the pool, hidden until TakeCoin's caller activates it.
                GameObject* c = coinHandle.get();
                if (!c) return;
                c->SetActive(false);
                if (auto* bar = self.get()) bar->coinPool_.push_back(coinHandle);
            });
        outer.Insert(0, own);
    }
    outer.SetLink(this).OnComplete([self, level, amount] {
        auto* bar = self.get();
        if (!bar) return;
        // Read at the landing and already including the gain, so the start of the roll is found by
        // subtracting: a balance of 120 after a gain of 20 rolls from 100 to 120.
        const double balance = CurrencyFormat::GetCashBalance();
        auto& host = game::GameHost::Current();
        platform::media::AudioPlayer::Shared().PlaySound(framework::SoundNames::getMoney);
        host.PlayHaptic(platform::media::HapticType::LightImpact);
        bar->ScaleBroad();
        bar->PlayMoneyParticle(level);
        bar->Roll(balance - amount, balance);
    });
}

void CurrencyToast::Roll(double from, double to) {
    platform::media::AudioPlayer::Shared().PlaySound(framework::SoundNames::numberSpin);
    // A roll still under way is brought to its end first, otherwise two sequences would write
    // different numbers into the same text.
    if (rollSequence_ && rollSequence_.IsActive()) rollSequence_.Complete();
    Handle<CurrencyToast> self(this);
    rollSequence_ = Tweens::NewSequence();
    rollSequence_
        .Append(Tweens::Value<double>(from, to, kRollSeconds,
                                      [self](double v) {
                                          auto* bar = self.get();
                                          if (bar && bar->amountText_)
                                              bar->amountText_->SetText(
                                                  CurrencyFormat::FormatWithIcon(
                                                      v, CurrencyFormat::kCashType));
                                      }))
        .SetLink(this)
        .OnComplete([self] {
            // Replaces the last rolled number with the stored balance, which may have changed
            // during the roll, and brings the progress up to date.
            if (auto* bar = self.get()) bar->RefreshBalance();
        });
}

void CurrencyToast::ScaleBroad() {
    // The two punches are appended, not inserted, so they follow each other and take 0.4 s in all.
    if (!topBg_) return;
    Tweens::NewSequence()
        .Append(Tweens::PunchScale(*topBg_, Vector3(0.05f, 0.05f, 0), 0.2, 1, 0.1f))
        .Append(Tweens::PunchScale(*topBg_, Vector3(0.05f, 0.05f, 0), 0.2, 1, 0.1f));
}

void CurrencyToast::PlayMoneyParticle(CurrencyToastLevel level) {
    // Levels 1 to 3 map to the particle slots 0 to 2; any other value, or a slot that was not
    // bound, plays nothing.
    const int i = static_cast<int>(level) - 1;
    if (i < 0 || i > 2 || !particles_[i]) return;
    particles_[i]->Play(true);
}

// Takes the first item in configuration order that is still in the Condition state, is not retired
// and has a Collect task. If none qualifies, nothing is written and the bar keeps its last fill,
// texts and id.
void CurrencyToast::UpdateProgress() {
    const std::map<int, int> seen = LoadCashBtnBreathe();
    auto* manager = game::WithdrawManager::Instance();
    const auto& list = manager->Config().withdrawList;
    if (list.empty()) return;
    for (const auto& item : list) {
        if (manager->GetWithdrawData(item.id).state != game::WithdrawState::Condition ||
            seen.contains(item.id))
            continue;
        const std::array<int, 2>* collect = nullptr;
        // A task is a pair of condition type and target value; the first Collect task decides.
        for (const auto& task : item.task)
            if (task[0] == static_cast<int>(game::WithdrawConditionType::Collect)) {
                collect = &task;
                break;
            }
        if (!collect) continue;
        const int target = (*collect)[1];
        // A target of 0 counts as reached rather than dividing by it.
        fillAmount_ =
            target > 0 ? static_cast<float>(CurrencyFormat::GetCashBalance() / target) : 1.0f;
        // A balance of 150 against a target of 200 fills 0.75 and sends "stop"; 250 gives 1.25 and
        // sends "breathe".
        if (fillImage_) fillImage_->SetFillAmount(fillAmount_);
        if (progressText_)
            progressText_->SetText(CurrencyFormat::GetCashBalanceString() + "/" +
                                   std::to_string(target));
        if (buttonAnimator_) buttonAnimator_->SetTrigger(fillAmount_ >= 1 ? "breathe" : "stop");
        // Remembered for OnCashOutClick, which must retire the item whose fill is on show.
        curShowId_ = item.id;
        return;
    }
}

void CurrencyToast::OnCashOutClick() {
    sdk::Analytics::Track(framework::AnalyticsEvents::redeem_icon_click);
    platform::media::AudioPlayer::Shared().PlaySound(framework::SoundNames::click);
    // Only a reached target retires the item. The fill starts at 0, so a click before any item was
    // shown records nothing under the initial id 0.
    if (fillAmount_ >= 1) {
        std::map<int, int> seen = LoadCashBtnBreathe();
        // The key alone counts, as UpdateProgress asks only whether the id is present.
        seen[curShowId_] = 0;
        SaveCashBtnBreathe(seen);
    }
    // Runs after the save, so the bar already moves on to the next item: with 250 in cash and a
    // next target of 500 it drops to 0.5.
    UpdateProgress();
    if (auto* root = framework::RewardUIRoot::Instance())
        root->AddViewNamed(kWithdrawViewName, nullptr, nullptr);
    else
        platform::Log::Error("CurrencyToast: no reward root to open the withdraw view");
}

// Runs after each completed level load, and passes only on the exact guide level while the stored
// flag is still set.
void CurrencyToast::CheckGuideWithdraw() {
    if (framework::LocalData::GetLevel() !=
            game::WithdrawManager::Instance()->Config().guideLevel ||
        !framework::LocalData::GetGuideWithdraw())
        return;
    // Cleared before the guide is shown, so loading the same level again does not bring it back.
    framework::LocalData::SetGuideWithdraw(false);
    auto* gameRoot = framework::GameUIRoot::Instance();
    if (showGuide && gameRoot && cashOutButton_)
        showGuide(platform::ui::RectTransform::Of(gameRoot->gameObject()), *cashOutButton_);
    else
        platform::Log::Warning("CurrencyToast: no tutorial guide to point at the cash-out button");
    sdk::Analytics::Track(framework::AnalyticsEvents::guide_redeem_click);
}

}  // namespace rewards
