// The currency bar: the coin fly from a credit's position into the balance, the roll of
// the balance text, the progress toward the next withdraw item and the cash-out button.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "framework/data/EncryptedPrefs.h"
#include "framework/data/LocalData.h"
#include "framework/events/EventBus.h"
#include "framework/ui/ToastUIRoot.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/WithdrawManager.h"
#include "game/scene/GameScene.h"
#include "platform/core/Log.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RectTransform.h"
#include "rewards/currency/CurrencyToast.h"
#include "rewards/withdraw/WithdrawComponents.h"
#include "rewards/withdraw/WithdrawView.h"
#include "tests/rewards/RewardWorld.h"

namespace rewards_test {
namespace {

using framework::CurrencyToastLevel;
using platform::Vector3;
using rewards::CurrencyToast;

class CurrencyToastTest : public ::testing::Test {
  protected:
    CurrencyToastTest() {
        // The cash-out button opens the real withdraw view, whichever tests ran before.
        rewards::RegisterWithdrawComponents();
        // Item 1 collects 10, item 2 has no collect condition, item 3 collects 20.
        world.modules["withdraw"] = nlohmann::json{
            {"withdrawList",
             {{{"id", 1}, {"amount", 1}, {"task", {{0, 2}, {1, 10}}}},
              {{"id", 2}, {"amount", 2}, {"task", {{0, 5}}}},
              {{"id", 3}, {"amount", 5}, {"task", {{1, 20}}}}}},
            {"guideLevel", 3}}.dump();
    }
    CurrencyToast* MakeBar() {
        platform::GameObject* o = world.Make("CurrencyToast");
        auto* bar = o ? o->GetComponent<CurrencyToast>() : nullptr;
        if (bar) bar->Init();
        return bar;
    }
    // A credit as every raiser makes it: the balance first, then the event.
    void Credit(double amount, CurrencyToastLevel level, Vector3 at = {1, 1, 0}) {
        game::CurrencyManager::AddCurrency(0, amount, [&] {
            framework::EventBus::TriggerEvent<CurrencyToastLevel, Vector3, double>(
                framework::GameEventId::CurrencyGained, level, at, amount);
        });
    }
    int FlyingCoins() const {
        int n = 0;
        for (auto* child : framework::ToastUIRoot::Instance()->gameObject().children())
            if (child->activeSelf() && child->name().rfind("Coin", 0) == 0) ++n;
        return n;
    }
    std::string AmountText(CurrencyToast* bar) const { return bar->amountText()->text(); }

    RewardWorld world;
};

TEST_F(CurrencyToastTest, CoinsFlyFromTheCreditIntoTheBalanceWhichThenRollsToTheNewValue) {
    CurrencyToast* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->subscribed());
    EXPECT_EQ(AmountText(bar), "<sprite=0>0");

    Credit(2.5, CurrencyToastLevel::Level2);
    const int coins = FlyingCoins();
    EXPECT_GE(coins, 8);
    EXPECT_LE(coins, 10);
    EXPECT_EQ(AmountText(bar), "<sprite=0>0");  // the text waits for the coins
    world.Seconds(0.95);
    EXPECT_EQ(FlyingCoins(), 0);
    EXPECT_EQ(bar->pooledCoins(), static_cast<std::size_t>(coins));
    EXPECT_TRUE(bar->particle(1)->isPlaying());
    EXPECT_FALSE(bar->particle(0)->isPlaying());
    EXPECT_FALSE(bar->particle(2)->isPlaying());
    world.Seconds(0.5);
    const std::string mid = AmountText(bar);
    EXPECT_NE(mid, "<sprite=0>0");
    EXPECT_NE(mid, "<sprite=0>2.5");
    world.Seconds(0.6);
    EXPECT_EQ(AmountText(bar), "<sprite=0>2.5");

    // A bigger fly reuses the pooled coins and copies only what is missing.
    Credit(1, CurrencyToastLevel::Level3);
    EXPECT_GE(FlyingCoins(), 11);
    EXPECT_LE(FlyingCoins(), 13);
    EXPECT_EQ(bar->pooledCoins(), 0u);
    world.Seconds(0.95);
    EXPECT_TRUE(bar->particle(2)->isPlaying());
    world.Seconds(1.1);
    EXPECT_EQ(AmountText(bar), "<sprite=0>3.5");
}

// The coins burst out up to one world unit (a tenth of the screen's height) each way from
// the credit before they fly, so a player sees a spray of coins, not one.
TEST_F(CurrencyToastTest, ABurstsCoinsStartApartOnScreen) {
    CurrencyToast* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    const auto* canvas = platform::ui::Canvas::Of(framework::ToastUIRoot::Instance()->gameObject());
    ASSERT_NE(canvas, nullptr);
    const float height = static_cast<float>(platform::Screen::height());
    const platform::Vector2 centre{platform::Screen::width() / 2.0f, height / 2};
    Credit(1, CurrencyToastLevel::Level3, canvas->ScreenToWorld(centre));
    world.Seconds(0.2);  // the burst is over, the flight not yet begun
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f, coinSize = 0;
    for (auto* child : framework::ToastUIRoot::Instance()->gameObject().children()) {
        if (!child->activeSelf() || child->name().rfind("Coin", 0) != 0) continue;
        const platform::Rect r = canvas->ScreenRectOf(platform::ui::RectTransform::Of(*child));
        const platform::Vector2 at = r.center();
        EXPECT_LE(std::abs(at.x - centre.x), height / 10 + 1);
        EXPECT_LE(std::abs(at.y - centre.y), height / 10 + 1);
        x0 = std::min(x0, at.x), x1 = std::max(x1, at.x), y0 = std::min(y0, at.y), y1 = std::max(y1, at.y);
        coinSize = std::max(coinSize, std::max(r.width, r.height));
    }
    ASSERT_GT(coinSize, 0);
    EXPECT_GT(std::max(x1 - x0, y1 - y0), 2 * coinSize);
}

// The balance text is laid out from its left edge, so its cash icon (one font size
// square) is where the coins go, whatever the length of the number after it.
TEST_F(CurrencyToastTest, CoinsLandOnTheCashIconOfTheBalance) {
    CurrencyToast* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    Credit(123456.75, CurrencyToastLevel::Level1);
    world.Seconds(0.88);  // the coins are about to arrive
    const auto& text = platform::ui::RectTransform::Of(bar->amountText()->gameObject());
    const auto corners = text.GetWorldCorners();
    const float scale = platform::Transform::Of(text).lossyScale().x;
    const Vector3 icon = (corners[0] + corners[1]) * 0.5f +
                         Vector3(bar->amountText()->fontSize() / 2 * scale, 0, 0);
    int near = 0;
    for (auto* child : framework::ToastUIRoot::Instance()->gameObject().children()) {
        if (!child->activeSelf() || child->name().rfind("Coin", 0) != 0) continue;
        const Vector3 at = platform::Transform::Of(*child).position();
        EXPECT_NEAR(at.x, icon.x, 6 * scale);
        EXPECT_NEAR(at.y, icon.y, 6 * scale);
        ++near;
    }
    EXPECT_GE(near, 5);
}

TEST_F(CurrencyToastTest, TwoOverlappingFliesBothEndAtTheBalance) {
    CurrencyToast* bar = MakeBar();
    Credit(1, CurrencyToastLevel::Level1);
    world.Seconds(0.5);
    Credit(2, CurrencyToastLevel::Level1);
    world.Seconds(0.45);  // the first arrives and rolls
    world.Seconds(
        0.5);  // the second arrives: the first roll jumps to the balance, then rolls again
    const std::string rolling = AmountText(bar);
    EXPECT_NE(rolling, "<sprite=0>3");
    world.Seconds(1.1);
    EXPECT_EQ(AmountText(bar), "<sprite=0>3");
}

TEST_F(CurrencyToastTest, OutsideRewardModeTheBarIsHiddenAndMovesNoCoins) {
    world.host.reward = false;
    CurrencyToast* bar = MakeBar();
    EXPECT_FALSE(bar->subscribed());
    EXPECT_FALSE(bar->gameObject().Find("Currency")->activeSelf());
    Credit(1, CurrencyToastLevel::Level3);
    EXPECT_EQ(FlyingCoins(), 0);
    world.Seconds(2);
    EXPECT_EQ(bar->pooledCoins(), 0u);
}

TEST_F(CurrencyToastTest, TheProgressFollowsTheFirstOpenCollectItemUntilItsCashOut) {
    CurrencyToast* bar = MakeBar();
    auto* button =
        bar->gameObject().Find("Currency/Button_CashOut")->GetComponent<platform::ui::Animator>();
    game::CurrencyManager::AddCurrency(0, 3.5);
    game::CurrencyManager::RaiseCurrencyChanged();
    EXPECT_EQ(bar->curShowId(), 1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.35f);
    EXPECT_FLOAT_EQ(bar->fillImage()->fillAmount(), 0.35f);
    EXPECT_EQ(bar->progressText()->text(), "3.5/10");
    EXPECT_EQ(button->currentClip(), "stop");

    game::CurrencyManager::AddCurrency(0, 8.5);
    game::CurrencyManager::RaiseCurrencyChanged();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.2f);
    EXPECT_EQ(bar->progressText()->text(), "12/10");
    EXPECT_EQ(button->currentClip(), "breathe");

    bar->gameObject()
        .Find("Currency/Button_CashOut")
        ->GetComponent<platform::ui::Button>()
        ->Press();
    EXPECT_EQ(CurrencyToast::LoadCashBtnBreathe(), (std::map<int, int>{{1, 0}}));
    // Item 2 has no collect condition: item 3 takes the bar over.
    EXPECT_EQ(bar->curShowId(), 3);
    EXPECT_EQ(bar->progressText()->text(), "12/20");
    EXPECT_EQ(button->currentClip(), "stop");
    world.Frames(2);
    EXPECT_NE(world.Find<rewards::WithdrawView>(), nullptr);  // opened by name on the reward root

    // An item past its conditions never drives the bar.
    auto data = game::WithdrawManager::Instance()->GetWithdrawData(3);
    data.state = game::WithdrawState::Reviewing;
    game::WithdrawManager::Instance()->SaveWithdrawData(data);
    game::CurrencyManager::AddCurrency(0, 1);
    game::CurrencyManager::RaiseCurrencyChanged();
    EXPECT_EQ(bar->curShowId(), 3);  // nothing qualifies: the last values stay
    EXPECT_EQ(bar->progressText()->text(), "12/20");
}

TEST_F(CurrencyToastTest, StoredCashOutMarksThatAreNoWholeNumbersReadAsNone) {
    for (const char* stored : {R"({"1": 2.5})", R"({"1": 1e300})", R"({"1": 4294967296})", R"({"x": 1})"}) {
        framework::EncryptedPrefs::SetString(CurrencyToast::kCashBtnBreatheKey, stored);
        platform::LogCapture log;
        EXPECT_TRUE(CurrencyToast::LoadCashBtnBreathe().empty()) << stored;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, CurrencyToast::kCashBtnBreatheKey)) << stored;
    }
    framework::EncryptedPrefs::SetString(CurrencyToast::kCashBtnBreatheKey, R"({"1": 0, "3": 1})");
    EXPECT_EQ(CurrencyToast::LoadCashBtnBreathe(), (std::map<int, int>{{1, 0}, {3, 1}}));
}

TEST_F(CurrencyToastTest, TheFirstCashOutGuideShowsOnceAtItsLevel) {
    int shown = 0;
    CurrencyToast::showGuide = [&](platform::ui::RectTransform&, platform::ui::Button&) {
        ++shown;
    };
    MakeBar();
    for (int level : {2, 3, 3, 4}) {
        framework::LocalData::SetLevel(level);
        game::GameScene::LoadLevelCompletedEvent.Raise();
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(framework::LocalData::GetGuideWithdraw());
    CurrencyToast::showGuide = nullptr;
}

}  // namespace
}  // namespace rewards_test
