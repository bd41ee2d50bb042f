#include "game/economy/WithdrawManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "WithdrawFixture.h"
#include "framework/data/EncryptedPrefs.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "sdk/events/Events.h"
#include "sdk/stats/BigDataFormat.h"
#include "sdk/stats/BigDataManager.h"

using framework::AccountType;
using framework::EncryptedPrefs;
using game::AccountInfo;
using game::PayoutOutcome;
using game::WithdrawData;
using game::WithdrawManager;
using game::WithdrawState;
using nlohmann::json;

namespace {

class WithdrawManagerTest : public game::test_support::WithdrawFixture {
protected:
    void SetUp() override {
        WithdrawFixture::SetUp();
        // Analytics events stay in the statistics queue's memory, where the test reads them.
        sdk::BigDataManager::Dispose();
        sdk::BigDataManager::SetTransport({[](const sdk::BigData&, std::function<void(bool)> done) { done(false); },
                                           [] { return false; }});
    }
    void TearDown() override {
        sdk::BigDataManager::Dispose();
        sdk::BigDataManager::SetTransport(sdk::BigDataManager::DefaultTransport());
        WithdrawFixture::TearDown();
    }
    json StoredList() { return json::parse(EncryptedPrefs::GetString(WithdrawManager::kDataKey, "null")); }
    // name and parameters of every event tracked so far, oldest first.
    std::vector<std::pair<std::string, json>> Tracked() {
        std::vector<std::pair<std::string, json>> out;
        for (const sdk::BigDataSaveData& event : sdk::BigDataManager::getInstance()->offlineQueue) {
            json info = json::parse(event.info);
            info.erase(sdk::BigDataFormat::kStrategyMember);
            out.emplace_back(event.name, info);
        }
        return out;
    }
};

}  // namespace

TEST_F(WithdrawManagerTest, FirstReadMakesAConditionRecordAndCopiesChangeNothingStored) {
    WithdrawData data = Manager().GetWithdrawData(2);
    EXPECT_EQ(data.id, 2);
    EXPECT_DOUBLE_EQ(data.amount, 5.0);
    EXPECT_EQ(data.state, WithdrawState::Condition);
    EXPECT_EQ(data.multipleAdCount, 0);
    EXPECT_EQ(data.multipleAdTarget, 0);
    EXPECT_FALSE(data.accountInfo);
    EXPECT_FALSE(data.payoutOutcome);
    ASSERT_EQ(StoredList().size(), 1u);  // stored before it was handed out

    data.state = WithdrawState::Reviewing;
    data.accountInfo = AccountInfo{AccountType::Pix, "123", "Ana"};
    EXPECT_EQ(Manager().GetWithdrawData(2).state, WithdrawState::Condition);
    Manager().SaveWithdrawData(data);

    // The account is copied with the record, not shared with it.
    WithdrawData copy = Manager().GetWithdrawData(2);
    WithdrawData clone = copy.Clone();
    clone.accountInfo->account = "999";
    EXPECT_EQ(copy.accountInfo->account, "123");
    EXPECT_EQ(Manager().GetWithdrawData(2).accountInfo->account, "123");
    EXPECT_EQ(Manager().GetWithdrawData(2).state, WithdrawState::Reviewing);

    platform::LogCapture log;
    EXPECT_DOUBLE_EQ(Manager().GetWithdrawData(42).amount, 0);  // not configured: not stored
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "item 42 is not configured"));
    EXPECT_EQ(StoredList().size(), 1u);
}

TEST_F(WithdrawManagerTest, RecordsRoundTripThroughTheStoreAsJson) {
    WithdrawData full;
    full.id = 3;
    full.amount = 10;
    full.state = WithdrawState::Compelete;
    full.accountInfo = AccountInfo{AccountType::PayPal, "a@b.c", ""};
    full.withdrawalTime = sdk::DateTime::FromParts(2024, 5, 1, 12, 30, 5, sdk::DateTimeKind::Utc);
    full.multipleAdCount = 2;
    full.multipleAdTarget = 3;
    full.payoutOutcome = PayoutOutcome::NotSent;
    Manager().SaveWithdrawData(full);
    Manager().GetWithdrawData(2);
    EXPECT_EQ(StoredList(), json::parse(R"([
        {"id": 3, "amount": 10.0, "state": 3,
         "accountInfo": {"type": 17, "account": "a@b.c", "name": ""},
         "withdrawalTime": "2024-05-01T12:30:05.0000000Z", "multipleAdCount": 2, "multipleAdTarget": 3,
         "payoutOutcome": 2},
        {"id": 2, "amount": 5.0, "state": 0, "accountInfo": null,
         "withdrawalTime": "0001-01-01T00:00:00.0000000", "multipleAdCount": 0, "multipleAdTarget": 0}])"));

    platform::Reachability::SetReachable(false);  // the unsent payout stays unsent over the restart
    Restart();
    EXPECT_EQ(Manager().GetWithdrawData(3), full);
    EXPECT_FALSE(Manager().GetWithdrawData(3).IsPaid());
}

TEST_F(WithdrawManagerTest, EarlierRecordsAndDamagedOnesAreReadWithoutLosingAnything) {
    // A record of an earlier version has no payout outcome: a completed one counts as paid.
    const json earlier = json::parse(R"([
        {"id": 1, "amount": 1.125, "state": 3, "accountInfo": {"type": 20, "account": "k", "name": "n"},
         "withdrawalTime": "2024-04-01T08:00:00.0000000", "multipleAdCount": 3, "multipleAdTarget": 3},
        {"id": 2, "amount": "five"},
        {"id": 3, "state": 1, "withdrawalTime": "yesterday", "multipleAdTarget": 2},
        {"id": 4, "state": 3, "payoutOutcome": 2.2e126},
        {"id": 5, "state": 3, "payoutOutcome": 1.5}])");
    EncryptedPrefs::SetString(WithdrawManager::kDataKey, earlier.dump());
    Restart();
    platform::LogCapture log;
    WithdrawData first = Manager().GetWithdrawData(1);
    EXPECT_TRUE(first.IsPaid());
    EXPECT_EQ(first.withdrawalTime, sdk::DateTime::FromParts(2024, 4, 1, 8, 0, 0));
    EXPECT_EQ(Manager().GetWithdrawData(3).state, WithdrawState::Multiple);  // a bad date alone is tolerated
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"yesterday\" is no date"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "does not read"));
    Manager().SaveAll();
    json stored = StoredList();
    ASSERT_EQ(stored.size(), 5u);
    // The unreadable records are written back as they were: a payout outcome past int's
    // range or with a fraction is no outcome.
    for (int unreadable : {1, 3, 4})
        EXPECT_NE(std::find(stored.begin(), stored.end(), earlier[unreadable]), stored.end()) << earlier[unreadable];

    EncryptedPrefs::SetString(WithdrawManager::kDataKey, "{\"not\": \"a list\"}");
    Restart();
    EXPECT_EQ(Manager().GetWithdrawData(1).state, WithdrawState::Condition);
    EXPECT_EQ(EncryptedPrefs::GetString("withdrawData_unreadable"), "{\"not\": \"a list\"}");
}

TEST_F(WithdrawManagerTest, StateMoves) {
    Manager().StartMultiple(1);
    WithdrawData multiple = Manager().GetWithdrawData(1);
    EXPECT_EQ(multiple.state, WithdrawState::Multiple);
    EXPECT_EQ(multiple.multipleAdTarget, 3);
    EXPECT_EQ(multiple.multipleAdCount, 0);

    Manager().StartReview(2);
    EXPECT_EQ(Manager().GetWithdrawData(2).state, WithdrawState::Reviewing);

    Enter(AccountType::Pix, "123.456.789-00", "Ana");
    sdk::ServerTimeMgr::SetServerNow("2024-05-02 09:15:00");
    Manager().SubmitWithdraw(2);
    WithdrawData submitted = Manager().GetWithdrawData(2);
    EXPECT_EQ(submitted.state, WithdrawState::Reviewing);  // submitting leaves the state
    EXPECT_EQ(submitted.accountInfo, (AccountInfo{AccountType::Pix, "123.456.789-00", "Ana"}));
    EXPECT_EQ(submitted.withdrawalTime.Date(), sdk::DateTime::FromParts(2024, 5, 2).Date());

    Manager().CompleteWithdraw(2);  // a manual item: reported, not sent
    EXPECT_EQ(Manager().GetWithdrawData(2).state, WithdrawState::Compelete);
    EXPECT_TRUE(Manager().GetWithdrawData(2).IsPaid());
}

TEST_F(WithdrawManagerTest, EveryShownAdCountsForEachMultipleRecordBelowItsTarget) {
    Manager().StartMultiple(1);  // target 3
    WithdrawData other = Manager().GetWithdrawData(3);
    other.state = WithdrawState::Multiple;
    other.multipleAdTarget = 5;
    Manager().SaveWithdrawData(other);
    WithdrawData reviewing = Manager().GetWithdrawData(2);
    reviewing.state = WithdrawState::Reviewing;
    reviewing.multipleAdTarget = 5;
    Manager().SaveWithdrawData(reviewing);

    for (int i = 0; i < 3; ++i) sdk::Events::OnAdShow(true);
    sdk::Events::OnAdShow(false);  // a failed show or a close
    EXPECT_EQ(Manager().GetWithdrawData(1).multipleAdCount, 3);
    EXPECT_EQ(Manager().GetWithdrawData(3).multipleAdCount, 3);
    EXPECT_EQ(Manager().GetWithdrawData(2).multipleAdCount, 0);
    sdk::Events::OnAdShow(true);
    EXPECT_EQ(Manager().GetWithdrawData(1).multipleAdCount, 3);  // the target is the ceiling
    EXPECT_EQ(Manager().GetWithdrawData(3).multipleAdCount, 4);

    Restart();  // counted ads are stored, and a new manager listens in its turn
    EXPECT_EQ(Manager().GetWithdrawData(3).multipleAdCount, 4);
    sdk::Events::OnAdShow(true);
    EXPECT_EQ(Manager().GetWithdrawData(3).multipleAdCount, 5);
}

TEST_F(WithdrawManagerTest, PaymentTypeTexts) {
    const std::map<AccountType, const char*> named = {
        {AccountType::DANA, "payerMax-DANA"}, {AccountType::PagBank, "payerMax-PagBank"},
        {AccountType::PayPal, "Paypal"},      {AccountType::Pix, "payerMax-PIX"},
        {AccountType::QlWl, "QlWl"},          {AccountType::Sberbank, "Sberbank"}};
    for (const auto& [type, name] : framework::EnumNames<AccountType>::entries) {
        auto it = named.find(type);
        EXPECT_EQ(WithdrawManager::GetPaymentTypeName(type), it == named.end() ? "error" : it->second) << name;
    }
    EXPECT_EQ(WithdrawManager::GetPaymentTypeName(static_cast<AccountType>(0)), "error");
}

TEST_F(WithdrawManagerTest, AccountsSelectionAndVerificationAreKeptPerChannel) {
    EXPECT_FALSE(Manager().GetAccountInfo(AccountType::PayPal));
    EXPECT_EQ(Manager().GetCurSelectType(), AccountType::None);
    EXPECT_FALSE(Manager().GetIsVerificationCode());

    Enter(AccountType::PayPal, "me@mail.com", "Me");
    Manager().SetIsVerificationCode(true);
    Restart();
    EXPECT_EQ(Manager().GetAccountInfo(AccountType::PayPal), (AccountInfo{AccountType::PayPal, "me@mail.com", "Me"}));
    EXPECT_FALSE(Manager().GetAccountInfo(AccountType::Pix));  // another channel, another entry
    EXPECT_EQ(Manager().GetCurSelectType(), AccountType::PayPal);
    EXPECT_TRUE(Manager().GetIsVerificationCode());
    // The selected channel is a plain entry holding the member name; the accounts are enciphered.
    EXPECT_EQ(store.Raw().GetString("CurSelectType", ""), "PayPal");
    EXPECT_EQ(store.Raw().GetString("PayPal_Account", "<absent>"), "<absent>");
    EXPECT_EQ(json::parse(EncryptedPrefs::GetString("PayPal_Account")),
              json::parse(R"({"type": 17, "account": "me@mail.com", "name": "Me"})"));
}

TEST_F(WithdrawManagerTest, ConfigurationTextsAndChannelsFollowTheLanguageAndCountry) {
    EXPECT_EQ(Manager().Config().localWithdrawTxt.accTips, "Conta");
    EXPECT_EQ(Manager().GetSupportedAccountTypes(), (std::vector<AccountType>{AccountType::Pix, AccountType::PagBank}));
    EXPECT_EQ(Manager().Config().guideLevel, 3);
    country = "DE";
    EXPECT_EQ(Manager().GetSupportedAccountTypes(), (std::vector<AccountType>{AccountType::PayPal, AccountType::CashApp}));
    ASSERT_TRUE(Manager().GetWithdrawItemConfig(2));
    EXPECT_EQ(Manager().GetWithdrawItemConfig(2)->task, (std::vector<std::array<int, 2>>{{0, 10}, {1, 50}}));
    EXPECT_FALSE(Manager().GetWithdrawItemConfig(9));

    modules.erase("withdraw");  // no module: logged, and an empty configuration
    Restart();
    platform::LogCapture log;
    EXPECT_TRUE(Manager().GetSupportedAccountTypes().empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"withdraw\" is missing"));
}

TEST_F(WithdrawManagerTest, StateMovesAndPayoutsAreTracked) {
    Enter(AccountType::Pix, "123", "Ana");
    Manager().StartMultiple(2);
    Manager().StartReview(2);
    Manager().SubmitWithdraw(2);
    Manager().CompleteWithdraw(2);  // manual: the account is reported for a payout by hand
    Manager().RequestPayout(3, 1);  // automatic, but never submitted: no account
    auto tracked = Tracked();
    ASSERT_EQ(tracked.size(), 5u);
    EXPECT_EQ(tracked[0], (std::pair<std::string, json>{"redeem_multiply_show", {{"result", "5"}}}));
    EXPECT_EQ(tracked[1], (std::pair<std::string, json>{"redeem_review_show", json::object()}));
    EXPECT_EQ(tracked[2],
              (std::pair<std::string, json>{"paypal_ID", {{"result", "123"}, {"type", "Pix"}, {"reason", "5"}}}));
    EXPECT_EQ(tracked[3], (std::pair<std::string, json>{"redeem_suc", {{"result", "5"}}}));
    EXPECT_EQ(tracked[4],
              (std::pair<std::string, json>{"paypal_fail", {{"result", ""}, {"type", "None"}, {"reason", "10"}}}));
}

TEST_F(WithdrawManagerTest, ChannelPicturesComeFromTheWithdrawLabel) {
    {
        platform::Engine engine;
        platform::LogCapture log;
        EXPECT_EQ(Manager().GetCardSprite(AccountType::PayPal), nullptr);  // no such label: logged, no pictures
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "pictures of the payment channels did not load"));
        Restart();
    }
    platform::Engine engine;
    auto& assets = platform::AssetStore::Of(engine);
    for (const char* name : {"Card_PayPal", "BigCard_PayPal", "Card_Pix"})
        assets.Register(std::make_shared<platform::Sprite>(name, platform::Vector2{120, 80}), {"withdraw"});
    ASSERT_NE(Manager().GetCardSprite(AccountType::PayPal), nullptr);
    EXPECT_EQ(Manager().GetCardSprite(AccountType::PayPal)->name(), "Card_PayPal");
    EXPECT_EQ(Manager().GetBigCardSprite(AccountType::PayPal)->name(), "BigCard_PayPal");
    EXPECT_EQ(Manager().GetCardSprite(AccountType::Pix)->name(), "Card_Pix");
    EXPECT_EQ(Manager().GetBigCardSprite(AccountType::Pix), nullptr);
    EXPECT_EQ(Manager().GetCardSprite(AccountType::Visa), nullptr);
    Restart();  // the manager gives its pictures back before the engine goes
}
