#pragma once
// Everything the withdraw flow keeps between runs: the "withdraw" configuration, the
// stored state of each withdraw item, the account saved for each payment channel, the
// selected channel, the verification flag, and the pictures of the payment channels. It moves an item's stored state when the
// item state machine asks, asks the account back-end to pay completed automatic items,
// and counts the ads shown while items are in their multiple phase. It never changes the
// balance. Main thread.
//
// A payout's outcome is stored with its record. A request that never left (no network) is
// sent again once the network is back; one that left and failed, or whose answer is
// unknown, is recorded as not paid and never sent again on its own.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/config/AccountType.h"
#include "framework/config/WithdrawConfig.h"
#include "framework/singletons/Singleton.h"
#include "platform/assets/AssetHandle.h"
#include "game/economy/AccountInfo.h"
#include "game/economy/WithdrawData.h"

namespace game {

class WithdrawManager : public framework::Singleton<WithdrawManager> {
    friend class framework::SingletonCreator;

public:
    static constexpr const char* kDataKey = "withdrawData";
    static constexpr const char* kCurSelectTypeKey = "CurSelectType";
    static constexpr const char* kAccountKeySuffix = "_Account";
    static constexpr const char* kVerificationKey = "IsVerificationCode";
    static constexpr int kAssetsType = 8;
    static constexpr const char* kErrorPaymentType = "error";
    static constexpr const char* kPixAccountKind = "C";
    static constexpr const char* kSpriteLabel = "withdraw";
    static constexpr const char* kCardPrefix = "Card_";
    static constexpr const char* kBigCardPrefix = "BigCard_";

    ~WithdrawManager() override;
    void OnSingletonInit() override;

    const framework::WithdrawConfig& Config() const { return config_; }
    // The first configured item with that id; none when the configuration has none.
    const framework::WithdrawItemConfig* GetWithdrawItemConfig(int id) const;

    // A copy of the stored record. The first time an id is asked for, a record in
    // Condition with the item's configured amount is stored and returned.
    WithdrawData GetWithdrawData(int id);
    void SaveWithdrawData(const WithdrawData& data);
    void SaveAll();

    void StartMultiple(int id);
    void StartReview(int id);
    void SubmitWithdraw(int id);
    void CompleteWithdraw(int id);
    // The records as the store holds them, after a transaction that did not stand.
    void ReloadFromStore();
    // Pays the record's amount times the multiplier, rounded to the cash digits: through
    // the back-end for an automatic item, else by reporting the account for a manual
    // payout. onDone hears whether it was paid (or, manual, reported).
    void RequestPayout(int id, int multiplier, std::function<void(bool)> onDone = {});
    // Sends again the payouts whose request never left. Runs when the network comes back.
    void ResendUnsentPayouts();

    std::optional<AccountInfo> GetAccountInfo(framework::AccountType type) const;
    void SetAccountInfo(framework::AccountType type, const std::optional<AccountInfo>& info);
    framework::AccountType GetCurSelectType() const;
    void SetCurSelectType(framework::AccountType type);
    bool GetIsVerificationCode() const;
    void SetIsVerificationCode(bool passed);
    // The channels of the user's country, else of the first listed country.
    std::vector<framework::AccountType> GetSupportedAccountTypes() const;

    // The channel's pictures ("Card_PayPal", "BigCard_PayPal"); none when there is no such picture.
    const platform::Sprite* GetCardSprite(framework::AccountType type) const;
    const platform::Sprite* GetBigCardSprite(framework::AccountType type) const;

    static std::string GetPaymentTypeName(framework::AccountType type);
    // The stored key of a channel's account ("PayPal_Account").
    static std::string AccountKey(framework::AccountType type);

    // The SDK's ad-shown notice: true when an ad starts showing.
    void OnAdShown(bool shown);

private:
    WithdrawManager() = default;

    void Load();
    // Loads every picture of the withdraw label, waiting until all are there.
    void LoadSprites();
    void OnSpriteLoaded(platform::Sprite& sprite);
    const platform::Sprite* SpriteNamed(const std::string& name) const;
    WithdrawData* Find(int id);
    int MultiplierOf(const WithdrawData& data) const;
    // Stores the outcome on the record as it is stored now.
    void RecordOutcome(int id, PayoutOutcome outcome);
    void Send(int id, double amount, std::function<void(bool)> onDone);
    void ReportPayout(const char* event, const WithdrawData& data, double amount) const;

    framework::WithdrawConfig config_;
    std::vector<WithdrawData> list_;
    // Stored records that no longer read, written back untouched with the others.
    std::vector<nlohmann::json> unreadable_;
    std::map<std::string, platform::Sprite*> sprites_;
    platform::AssetHandle<platform::Sprite> spritesHandle_;  // holds the pictures
    // Payout answers that arrive after the manager is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
