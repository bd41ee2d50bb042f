/*
 * Keeps the withdraw items and takes them from the ad phase through review and completion to the
 * payout. Items live in list_, are handed out as copies and are written back whole by SaveAll().
 * CompleteWithdraw() stores the finished state, RequestPayout() then chooses between a report
 * alone and a request through Send(), and RecordOutcome() notes how the request fared.
 * OnSingletonInit() must run first, because it loads the configuration and records that the other
 * methods read. Ad and network notices reach the manager through gCurrent.
 */
#include "game/economy/WithdrawManager.h"

#include <memory>

#include "platform/core/JsonText.h"
#include "framework/config/GameConfigs.h"
#include "framework/config/ModuleReader.h"
#include "framework/data/EncryptedPrefs.h"
#include "framework/money/CurrencyFormat.h"
#include "framework/text/AnalyticsEvents.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Reachability.h"
#include "sdk/core/QueltSDK.h"
#include "sdk/events/Events.h"
#include "sdk/http/HttpFYR.h"
#include "sdk/http/LogMask.h"
#include "sdk/time/ServerTimeMgr.h"

namespace game {
namespace {

using framework::AccountType;
using framework::CurrencyFormat;
using framework::EncryptedPrefs;
using Events = framework::AnalyticsEvents;

// Both names serve the payouts of all channels, not just PayPal; the channel itself travels in the
// event's "type".
constexpr const char* kPayoutReportedEvent = "paypal_ID";
constexpr const char* kPayoutFailedEvent = "paypal_fail";

// The manager that receives the process-wide notices; null while there is none, and notices are
// then dropped.
WithdrawManager* gCurrent = nullptr;

struct Forwarder {
    void OnAdShown(bool shown) {
        if (gCurrent) gCurrent->OnAdShown(shown);
    }
    static void OnReachable(bool reachable) {
        if (reachable && gCurrent) gCurrent->ResendUnsentPayouts();
    }
} gForwarder;

std::string ItemText(int id) { return "Withdraw item " + std::to_string(id); }

void Track(const std::string& event, const sdk::TrackArgs& parameters) { sdk::QueltSDK::Instance().Track(event, parameters); }

}  // namespace

WithdrawManager::~WithdrawManager() {
    // Cleared only if it still points here: a successor may have taken over before this manager is
    // destroyed.
    if (gCurrent == this) gCurrent = nullptr;
    spritesHandle_.Release();
}

void WithdrawManager::OnSingletonInit() {
    // The configuration comes before the resend at the end, which needs each item's multiplier and
    // its autoPay flag.
    config_ = framework::ReadModule<framework::WithdrawConfig>(framework::GameConfigs::Sources().moduleText,
                                                               framework::module_names::Withdraw);
    config_.SelectLocalText(framework::GameConfigs::Language(), framework::GameConfigs::Country());
    Load();
    LoadSprites();
    gCurrent = this;
    // One subscription for the process, whichever manager is current: nothing needs
    // removing when a manager goes, even while the process ends.
    sdk::Events::onAdShowEvent().Add(platform::Delegate<bool>::Bind(&gForwarder, &Forwarder::OnAdShown));
    static const int reachabilityListener = platform::Reachability::AddListener(Forwarder::OnReachable);
    (void)reachabilityListener;
    for (const WithdrawData& data : list_)
        if (data.payoutOutcome == PayoutOutcome::Awaiting)
            platform::Log::Warning(ItemText(data.id) +
                                   ": its payout was sent in an earlier run and no answer came; it is not sent again");
    ResendUnsentPayouts();
}

void WithdrawManager::Load() {
    // Both lists are rebuilt from the store, so unsaved changes are dropped and pointers from
    // Find() become invalid.
    list_.clear();
    unreadable_.clear();
    std::string text = EncryptedPrefs::GetString(kDataKey, "");
    if (text.empty()) return;
    nlohmann::json json = platform::ParseJson(text);
    if (!json.is_array()) {
        // The items start afresh; the store keeps the old text aside before the next save.
        EncryptedPrefs::NoteUnreadable(kDataKey, "the withdraw records are no list");
        return;
    }
    for (const nlohmann::json& element : json) {
        // Caught for each record, so one that does not read leaves the others usable; SaveAll()
        // writes it back unchanged.
        try {
            list_.push_back(element.get<WithdrawData>());
        } catch (const std::exception& e) {
            platform::Log::Error("A stored withdraw record does not read (" + std::string(e.what()) +
                                 "); it is kept as it is: " + element.dump());
            unreadable_.push_back(element);
        }
    }
}

void WithdrawManager::LoadSprites() {
    sprites_.clear();
    platform::Engine* engine = platform::Engine::TryCurrent();
    if (!engine) {
        platform::Log::Warning("No engine is running: the pictures of the payment channels are not loaded");
        return;
    }
    spritesHandle_ = platform::AssetStore::Of(*engine).LoadAllByLabel<platform::Sprite>(
        kSpriteLabel, [this](platform::Sprite& sprite) { OnSpriteLoaded(sprite); });
    // Waits here so that the pictures can be looked up by name as soon as initialisation returns.
    // The map holds plain pointers into the loaded set, which is why the handle is kept until the
    // destructor.
    spritesHandle_.WaitForCompletion();
    if (spritesHandle_.status() == platform::AssetStatus::Failed)
        platform::Log::Error("The pictures of the payment channels did not load (" + spritesHandle_.error() + ")");
}

void WithdrawManager::OnSpriteLoaded(platform::Sprite& sprite) { sprites_[sprite.name()] = &sprite; }

// Null when no picture of that name was loaded, for instance without an engine, so the views must
// allow for a missing card.
const platform::Sprite* WithdrawManager::SpriteNamed(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

const platform::Sprite* WithdrawManager::GetCardSprite(AccountType type) const {
    return SpriteNamed(kCardPrefix + framework::AccountTypeName(type));
}

const platform::Sprite* WithdrawManager::GetBigCardSprite(AccountType type) const {
    return SpriteNamed(kBigCardPrefix + framework::AccountTypeName(type));
}

const framework::WithdrawItemConfig* WithdrawManager::GetWithdrawItemConfig(int id) const {
    // The first match counts if an id is configured twice. The pointer leads into config_ and is
    // not the caller's to keep beyond this manager.
    for (const framework::WithdrawItemConfig& item : config_.withdrawList)
        if (item.id == id) return &item;
    return nullptr;
}

// The pointer leads into the vector, so adding a record or calling Load() may invalidate it; use
// it at once and do not store it.
WithdrawData* WithdrawManager::Find(int id) {
    for (WithdrawData& data : list_)
        if (data.id == id) return &data;
    return nullptr;
}

// Reading can also write: the first request for a configured item creates its record and saves it.
// The result is a copy, so changes take effect only through SaveWithdrawData().
WithdrawData WithdrawManager::GetWithdrawData(int id) {
    if (WithdrawData* stored = Find(id)) return stored->Clone();
    WithdrawData fresh;
    fresh.id = id;
    const framework::WithdrawItemConfig* item = GetWithdrawItemConfig(id);
    if (!item) {
        // Without a configured amount there is nothing to pay; such a record is not kept.
        platform::Log::Error(ItemText(id) + " is not configured; its record is not stored");
        return fresh;
    }
    fresh.amount = item->amount;
    list_.push_back(fresh);
    SaveAll();
    return fresh.Clone();
}

// Replaces the whole record. A copy taken before another change, such as a recorded outcome, would
// undo that change when saved.
void WithdrawManager::SaveWithdrawData(const WithdrawData& data) {
    if (WithdrawData* stored = Find(data.id)) {
        *stored = data.Clone();
    } else {
        list_.push_back(data.Clone());
    }
    SaveAll();
}

void WithdrawManager::SaveAll() {
    nlohmann::json json = nlohmann::json::array();
    for (const WithdrawData& data : list_) json.push_back(data);
    // Records that could not be read go back behind the readable ones; without this the next save
    // would delete them.
    for (const nlohmann::json& element : unreadable_) json.push_back(element);
    EncryptedPrefs::SetString(kDataKey, json.dump());
}

void WithdrawManager::StartMultiple(int id) {
    WithdrawData data = GetWithdrawData(id);
    const framework::WithdrawItemConfig* item = GetWithdrawItemConfig(id);
    data.multipleAdCount = 0;
    // Without a configuration the target is 0, so OnAdShown() does not count for the item and its
    // multiplier stays 1.
    data.multipleAdTarget = item ? item->multipleAdCount : 0;
    data.state = WithdrawState::Multiple;
    SaveWithdrawData(data);
    Track(Events::redeem_multiply_show, {"result", data.amount});
}

void WithdrawManager::StartReview(int id) {
    WithdrawData data = GetWithdrawData(id);
    data.state = WithdrawState::Reviewing;
    Track(Events::redeem_review_show, sdk::TrackArgs(std::vector<sdk::TrackArg>{}));
    SaveWithdrawData(data);
}

void WithdrawManager::SubmitWithdraw(int id) {
    WithdrawData data = GetWithdrawData(id);
    data.withdrawalTime = sdk::ServerTimeMgr::GetRealDateTime();
    // Copies the account of the channel selected now; a later change of selection or account
    // leaves this record alone. With no account saved for the channel the member stays empty, and
    // RequestPayout() records a failure.
    data.accountInfo = GetAccountInfo(GetCurSelectType());
    SaveWithdrawData(data);
}

int WithdrawManager::MultiplierOf(const WithdrawData& data) const {
    const framework::WithdrawItemConfig* item = GetWithdrawItemConfig(data.id);
    // The multiplier needs the full number of ads: with multiple 3 and target 5, a count of 5
    // gives 3 and a count of 4 gives 1.
    return item && data.MultipleEarned() ? item->multiple : 1;
}

void WithdrawManager::CompleteWithdraw(int id) {
    WithdrawData data = GetWithdrawData(id);
    data.state = WithdrawState::Compelete;
    // Stored before the payout, which records its outcome on the stored record.
    SaveWithdrawData(data);
    // Inside a transaction (a card's withdrawal, with its deduction) the request leaves
    // only once the completed state is committed: a request sent for a completion that
    // rolled back would pay an item the store still holds open, and could pay it twice.
    const int multiplier = MultiplierOf(data);
    // The callback may run after this manager is gone. The weak pointer is checked before anything
    // reached through "this" is touched.
    std::weak_ptr<bool> alive = alive_;
    EncryptedPrefs::Store().AfterCommit([this, alive, id, multiplier, amount = data.amount] {
        if (alive.expired()) return;
        RequestPayout(id, multiplier);
        Track(Events::redeem_suc, {"result", amount});
    });
}

void WithdrawManager::ReloadFromStore() { Load(); }

// Ends in one of three ways: a recorded failure, a report without a request for items that are not
// paid automatically, or a request through Send(). The callback gets true for the report alone,
// although no outcome is recorded then.
void WithdrawManager::RequestPayout(int id, int multiplier, std::function<void(bool)> onDone) {
    WithdrawData data = GetWithdrawData(id);
    const framework::WithdrawItemConfig* item = GetWithdrawItemConfig(id);
    const bool autoPay = item && item->autoPay;
    // Rounded once here, so what is sent, reported and shown is the same amount.
    const double amount = CurrencyFormat::RoundAmount(data.amount * multiplier, CurrencyFormat::kCashType);
    // Captures by reference, so it may be called only while this method runs; a callback that
    // outlives the method must capture by value, as in Send().
    auto fail = [&](const std::string& why) {
        platform::Log::Error(ItemText(id) + ": " + why + "; recorded as not paid and nothing is sent");
        RecordOutcome(id, PayoutOutcome::Failed);
        ReportPayout(kPayoutFailedEvent, data, amount);
        if (onDone) onDone(false);
    };
    if (!data.accountInfo) return fail("no account was submitted with it");
    if (!autoPay) {
        ReportPayout(kPayoutReportedEvent, data, amount);
        if (onDone) onDone(true);
        return;
    }
    // Checked before sending, so the placeholder name for channels without a back-end name does
    // not leave in a request.
    if (GetPaymentTypeName(data.accountInfo->type) == kErrorPaymentType)
        return fail("the channel " + framework::AccountTypeName(data.accountInfo->type) +
                    " cannot be paid through the back-end");
    Send(id, amount, std::move(onDone));
}

void WithdrawManager::Send(int id, double amount, std::function<void(bool)> onDone) {
    // The record must have an account, which RequestPayout() has checked. It is a copy, so the
    // reference to its account stays valid while RecordOutcome() changes the list.
    const WithdrawData data = GetWithdrawData(id);
    const AccountInfo& account = *data.accountInfo;
    // Without a network or before the account service is up the request cannot leave.
    if (!platform::Reachability::IsReachable() || !sdk::HttpFYR::Instance()) {
        platform::Log::Warning(ItemText(id) + ": no network; its payout is sent once the network is back");
        // NotSent is the one outcome that ResendUnsentPayouts() picks up, so it must stand only
        // for requests that did not leave.
        RecordOutcome(id, PayoutOutcome::NotSent);
        ReportPayout(kPayoutFailedEvent, data, amount);
        if (onDone) onDone(false);
        return;
    }
    // Stored before the request goes out. If the run ends without an answer, the next start finds
    // Awaiting and does not send again; stored afterwards, it could also overwrite an answer that
    // arrived during the call.
    RecordOutcome(id, PayoutOutcome::Awaiting);
    std::weak_ptr<bool> alive = alive_;
    auto answered = [this, alive, id, amount, onDone = std::move(onDone)](bool success) {
        if (alive.expired()) return;  // the manager is gone; its successor reads the store
        if (!success)
            platform::Log::Error(ItemText(id) + ": the back-end did not pay it; recorded as not paid");
        RecordOutcome(id, success ? PayoutOutcome::Paid : PayoutOutcome::Failed);
        // Reads the record afresh, because the answer may come long after the request was built.
        ReportPayout(success ? kPayoutReportedEvent : kPayoutFailedEvent, GetWithdrawData(id), amount);
        if (onDone) onDone(success);
    };
    const std::string paymentType = GetPaymentTypeName(account.type);
    // Pix requests also carry the holder's name, the account kind and the key a second time; the
    // other channels leave these empty.
    if (account.type == AccountType::Pix) {
        sdk::QueltSDK::RequestMicroWithdraw(kAssetsType, paymentType, account.account, account.name, amount,
                                            std::move(answered), kPixAccountKind, account.account);
    } else {
        sdk::QueltSDK::RequestMicroWithdraw(kAssetsType, paymentType, account.account, "", amount, std::move(answered),
                                            "", "");
    }
}

void WithdrawManager::ResendUnsentPayouts() {
    if (!platform::Reachability::IsReachable()) return;
    // The ids are gathered first because RequestPayout() works on list_ itself and changes the
    // outcomes tested here. If the network drops again meanwhile, Send() marks the item NotSent
    // once more and it waits for the next notice.
    std::vector<int> unsent;
    for (const WithdrawData& data : list_)
        if (data.state == WithdrawState::Compelete && data.payoutOutcome == PayoutOutcome::NotSent)
            unsent.push_back(data.id);
    for (int id : unsent) {
        platform::Log::Info(ItemText(id) + ": the network is back; its payout is sent now");
        RequestPayout(id, MultiplierOf(GetWithdrawData(id)));
    }
}

void WithdrawManager::RecordOutcome(int id, PayoutOutcome outcome) {
    // Changes the stored record in place, so other members are not overwritten from an older copy.
    WithdrawData* stored = Find(id);
    if (!stored) return;
    stored->payoutOutcome = outcome;
    SaveAll();
}

void WithdrawManager::ReportPayout(const char* event, const WithdrawData& data, double amount) const {
    const AccountInfo account = data.accountInfo.value_or(AccountInfo{});
    // The report carries the account as its "result", a member that is no secret in
    // other events: the log's mask learns the value itself.
    sdk::LogMask::AddPersonalValue(account.account);
    Track(event, {"result", account.account, "type", framework::AccountTypeName(account.type), "reason",
                  CurrencyFormat::AmountText(amount)});
}

std::string WithdrawManager::AccountKey(AccountType type) { return framework::AccountTypeName(type) + kAccountKeySuffix; }

std::optional<AccountInfo> WithdrawManager::GetAccountInfo(AccountType type) const {
    auto info = EncryptedPrefs::GetObject<std::optional<AccountInfo>>(AccountKey(type));
    // The mask learns the account before the caller gets it, so that later log lines can hide it;
    // SetAccountInfo() does the same for a newly entered one.
    if (info) sdk::LogMask::AddPersonalValue(info->account);
    return info;
}

void WithdrawManager::SetAccountInfo(AccountType type, const std::optional<AccountInfo>& info) {
    if (info) sdk::LogMask::AddPersonalValue(info->account);
    EncryptedPrefs::SetObject(AccountKey(type), info);
}

AccountType WithdrawManager::GetCurSelectType() const {
    // None stands for no choice made yet.
    return EncryptedPrefs::GetEnum(kCurSelectTypeKey, AccountType::None);
}

void WithdrawManager::SetCurSelectType(AccountType type) { EncryptedPrefs::SetEnum(kCurSelectTypeKey, type); }

bool WithdrawManager::GetIsVerificationCode() const { return EncryptedPrefs::GetBool(kVerificationKey, false); }

void WithdrawManager::SetIsVerificationCode(bool passed) { EncryptedPrefs::SetBool(kVerificationKey, passed); }

std::vector<AccountType> WithdrawManager::GetSupportedAccountTypes() const {
    return config_.SupportedAccountTypes(framework::GameConfigs::Country());
}

// These names go to the back-end as they stand, so their spelling is part of the request. A new
// channel needs its own case here, or RequestPayout() refuses it.
std::string WithdrawManager::GetPaymentTypeName(AccountType type) {
    switch (type) {
        case AccountType::DANA: return "payerMax-DANA";
        case AccountType::PagBank: return "payerMax-PagBank";
        case AccountType::PayPal: return "Paypal";
        case AccountType::Pix: return "payerMax-PIX";
        case AccountType::QlWl: return "QlWl";
        case AccountType::Sberbank: return "Sberbank";
        default: return kErrorPaymentType;
    }
}

void WithdrawManager::OnAdShown(bool shown) {
    if (!shown) return;
    bool changed = false;
    for (WithdrawData& data : list_) {
        // One ad counts for all items in the multiple phase, up to each target: items at 1 of 3
        // and 3 of 3 become 2 of 3 and 3 of 3.
        if (data.state == WithdrawState::Multiple && data.multipleAdCount < data.multipleAdTarget) {
            ++data.multipleAdCount;
            changed = true;
        }
    }
    // Saved once after the loop, and not at all if no item was waiting for ads.
    if (changed) SaveAll();
}

}  // namespace game
