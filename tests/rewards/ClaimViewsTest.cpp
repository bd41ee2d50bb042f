// The level-pass, cash-tile and chest claims, and the wheel's cash claim: what each pays,
// when a video is the price, the web-ad offer, and that no view pays twice.

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "framework/text/LocalizedTexts.h"
#include "framework/ui/RewardUIRoot.h"
#include "platform/media/Localization.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "rewards/claim/CollectCashChessView.h"
#include "rewards/claim/CollectCashView.h"
#include "rewards/claim/CollectChestView.h"
#include "rewards/claim/WinView.h"
#include "tests/rewards/RewardWorld.h"

namespace rewards_test {
namespace {

using framework::CurrencyToastLevel;
using framework::GameConfigs;
using framework::LocalData;
using rewards::CollectCashChessView;
using rewards::CollectCashView;
using rewards::CollectChestView;
using rewards::RewardClaimView;
using rewards::WinView;

// A fixed amount (no spread) for every claim.
std::vector<framework::RewardTier> Fixed(double reward) {
    // A single open-ended tier with 0 as its spread: Fixed(0.5) makes the draw exactly 0.5, which
    // lets the tests compare balances to within 1e-9.
    return {{framework::RewardTier::kOpenEnded, reward, 0}};
}

// Gives null when the node or its button is missing. The tests press the result directly, so the
// path must exist in the view's layout.
platform::ui::Button* ButtonOf(RewardClaimView* view, const char* name) {
    auto* o = view->gameObject().Find(name);
    return o ? o->GetComponent<platform::ui::Button>() : nullptr;
}
// Reads the node's own active flag, not that of its parents. A node that is not found counts as
// hidden.
bool Shown(RewardClaimView* view, const char* name) {
    auto* o = view->gameObject().Find(name);
    return o && o->activeSelf();
}

// The configs and local data are reached statically and not through the fixture. The world member
// is built before the constructor's body runs, so the amounts set there are written over whatever
// the world set up.
class ClaimViewsTest : public ::testing::Test {
  protected:
    ClaimViewsTest() {
        auto& r = GameConfigs::gameReward;
        r.passLevel.passLevelReward = Fixed(0.5);
        // A pass claim pays its amount times this, 0.5 * 3 = 1.5, while closing pays the bare 0.5.
        r.passLevel.multiply = 3;
        r.cashChess.cashChestReward = Fixed(0.2);
        r.comboChest.comboChestReward = Fixed(1);
        // One multiplier for each of the five slots on the chest's bar, with the best in the
        // middle, where the pointer has x = 0.
        r.comboChest.multipleValue = {1, 2, 3, 2, 1};
        LocalData::SetLevel(4);
    }

    // Opens a view by the name used in the case tables. A name that matches neither of the first
    // two opens the chest.
    RewardClaimView* Open(const std::string& name) {
        if (name == "WinView") return world.OpenReward<WinView>();
        if (name == "CollectCashChessView") return world.OpenReward<CollectCashChessView>();
        return world.OpenReward<CollectChestView>();
    }
    // The world position of the shown amount. Call it while the view is still open, as the view's
    // nodes go with it.
    static platform::Vector3 RewardTextAt(platform::Component& view) {
        return platform::Transform::Of(*view.gameObject().Find("Panel/TMP_Reward")).position();
    }
    // How many openings of each kind are free of a video. With 0 the first claim already costs
    // one; with 1 the first opening of each kind is free.
    void SetVideoFree(int n) {
        auto& r = GameConfigs::gameReward;
        r.passLevel.videoFree = r.cashChess.videoFree = r.comboChest.videoFree = n;
    }

    RewardWorld world;
};

// What one kind of claim is expected to do, so that the same steps can run over the three reward
// views.
struct Kind {
    const char* view;
    double paidByClaim;  // with the chest pointer at rest (x = 0: slot 2, x3)
    // The amount without its multiplier; 0 means that closing pays nothing and no gain is
    // reported.
    double paidByClose;
    CurrencyToastLevel level;
    // The scene name the ads record when a video is asked for.
    const char* videoScene;
};
// Follows from the fixture's amounts: the pass pays 0.5 * 3 = 1.5, the cash tile a plain 0.2, the
// chest 1 * 3 = 3. Change an amount in the constructor and these rows must change too.
const Kind kKinds[] = {
    {"WinView", 1.5, 0.5, CurrencyToastLevel::Level3, "pass_video"},
    {"CollectCashChessView", 0.2, 0, CurrencyToastLevel::Level1, "dollor_video"},
    {"CollectChestView", 3, 1, CurrencyToastLevel::Level2, "chest_video"},
};

TEST_F(ClaimViewsTest, AFreeClaimPaysOnceWithoutAVideoAndHasNoCloseButton) {
    // One is enough for the whole loop, because the free openings are counted per kind.
    SetVideoFree(1);
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.view);
        // The world lives through the loop, so the gains are emptied and the balance is compared
        // with its value before this claim.
        world.gains.clear();
        const double before = world.Balance();
        RewardClaimView* view = Open(k.view);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->needVideo);
        EXPECT_FALSE(Shown(view, "Panel/Button_Claim/Image_AdIcon"));
        // Past the three seconds after which a claim with a video price shows its close button, so
        // the button is missing for good and not merely late.
        world.Seconds(3.5);
        EXPECT_FALSE(Shown(view, "Panel/Button_Close"));

        // The chest's pointer swings; put it at rest in the x3 slot before the tap.
        if (auto* chest = dynamic_cast<CollectChestView*>(view)) {
            // Stop first, then place: a pointer still swinging would be moved on from x = 0 by a
            // later frame.
            chest->StopPointer();
            chest->pointer()->SetLocalPosition({0, chest->pointer()->localPosition().y, 0});
        }
        // The first call settles the view; the second claim and the close after it must add
        // nothing to the balance or to the gains.
        view->OnClaimClick();
        view->OnClaimClick();
        view->OnCloseClick();
        EXPECT_TRUE(world.ads.videos.empty());
        EXPECT_NEAR(world.Balance() - before, k.paidByClaim, 1e-9);
        ASSERT_EQ(world.gains.size(), 1u);
        EXPECT_EQ(world.gains[0].level, k.level);
        EXPECT_NEAR(world.gains[0].amount, k.paidByClaim, 1e-9);
        // The coins start at the amount claimed, not at the screen's corner.
        EXPECT_EQ(world.gains[0].position, RewardTextAt(*view));
        // Guards the check above, which would also hold if both positions were the zero vector.
        EXPECT_NE(world.gains[0].position, platform::Vector3());
        world.Seconds(1);  // the closing animation ends the view
        EXPECT_EQ(world.Find<RewardClaimView>(), nullptr);
    }
}

TEST_F(ClaimViewsTest, FreeClaimsAreSpentAtTheOpeningThenAVideoIsThePrice) {
    // Just the pass gets free openings here, since WinView is the one view this test opens.
    GameConfigs::gameReward.passLevel.videoFree = 2;
    for (int i = 0; i < 2; ++i) {
        auto* view = world.OpenReward<WinView>();
        EXPECT_FALSE(view->needVideo);
        // Close() ends the view without going through a claim or the close button, so the opening
        // is the one thing that can have used up the free claim.
        view->Close();  // closed without a claim: the free claim is spent all the same
        world.Frames(2);
    }
    EXPECT_EQ(LocalData::GetPassAdVideoFree(), 2);
    auto* view = world.OpenReward<WinView>();
    EXPECT_TRUE(view->needVideo);
    EXPECT_TRUE(Shown(view, "Panel/Button_Claim/Image_AdIcon"));
    // 2.9 seconds and then 0.2 more bracket the close button's delay: hidden before three seconds,
    // shown by 3.1.
    world.Seconds(2.9);
    EXPECT_FALSE(Shown(view, "Panel/Button_Close"));
    world.Seconds(0.2);
    EXPECT_TRUE(Shown(view, "Panel/Button_Close"));
}

// The same view is tapped twice, first with a failing video and then with a paying one, so a
// failure must leave it ready for another try.
TEST_F(ClaimViewsTest, AVideoClaimPaysAfterTheVideoAndAFailedVideoPaysNothing) {
    SetVideoFree(0);
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.view);
        world.gains.clear();
        world.host.toasts.clear();
        world.ads.videos.clear();
        const double before = world.Balance();
        RewardClaimView* view = Open(k.view);
        if (auto* chest = dynamic_cast<CollectChestView*>(view)) {
            // Puts the chest at x3 for both taps; a swinging pointer would make the amount depend
            // on the time of the tap.
            chest->StopPointer();
            chest->pointer()->SetLocalPosition({0, 0, 0});
        }

        world.ads.video = AdAnswer::Fail;
        // Pressed through the button and not by calling the handler, so the wiring from button to
        // claim is tested as well.
        ButtonOf(view, "Panel/Button_Claim")->Press();
        EXPECT_EQ(world.ads.videos, std::vector<std::string>{k.videoScene});
        EXPECT_EQ(world.Balance(), before);
        EXPECT_TRUE(world.gains.empty());
        EXPECT_TRUE(Shown(view, "Panel/Button_Claim"));  // back, to try again
        EXPECT_EQ(world.host.toasts,
                  std::vector<std::string>{framework::LocalizedTexts::Toast::LoadAdFail()});
        // An unsettled view still accepts a claim. Were it settled by the failure, the retry below
        // would pay nothing.
        EXPECT_FALSE(view->settled());

        world.ads.video = AdAnswer::Pay;
        ButtonOf(view, "Panel/Button_Claim")->Press();
        EXPECT_NEAR(world.Balance() - before, k.paidByClaim, 1e-9);
        EXPECT_EQ(world.gains.size(), 1u);
        // Lets the closing animation finish before the next kind opens.
        world.Seconds(1);
    }
}

TEST_F(ClaimViewsTest, NoSecondPaymentWhileAVideoRunsOrAfterTheClaim) {
    SetVideoFree(0);
    auto* view = world.OpenReward<WinView>();
    world.Seconds(3.1);  // the close button is there
    // With Wait the video neither pays nor fails until the test calls pendingDone, which leaves
    // room for taps in between.
    world.ads.video = AdAnswer::Wait;
    view->OnClaimClick();
    // The close would be worth 0.5 by itself. It must be ignored while the video runs, or the
    // claim's 1.5 would come on top.
    view->OnCloseClick();  // while the video plays
    view->OnClaimClick();
    EXPECT_EQ(world.ads.videos.size(), 1u);
    EXPECT_EQ(world.Balance(), 0);
    world.ads.pendingDone();
    EXPECT_NEAR(world.Balance(), 1.5, 1e-9);
    EXPECT_FALSE(Shown(view, "Panel/Button_Close"));  // gone with the payment
    view->OnCloseClick();                             // during the closing animation
    // No frame has run since the payment, so the view still exists and has to refuse the second
    // report by its own state.
    world.ads.pendingDone();                          // an ad that reports its reward twice
    EXPECT_NEAR(world.Balance(), 1.5, 1e-9);
    EXPECT_EQ(world.gains.size(), 1u);
}

// Runs the three kinds without and then with the interstitial. The interstitial changes whether an
// ad is shown, not what the close pays.
TEST_F(ClaimViewsTest, TheCloseButtonPaysAmountOnceExceptOnTheCashTileAfterAnyInterstitial) {
    SetVideoFree(0);
    for (bool interstitial : {false, true}) {
        GameConfigs::gameReward.passLevel.insSwitch = GameConfigs::gameReward.cashChess.insSwitch =
            GameConfigs::gameReward.comboChest.insSwitch = interstitial;
        for (const Kind& k : kKinds) {
            SCOPED_TRACE(std::string(k.view) + (interstitial ? " with interstitial" : ""));
            world.ads.interstitials.clear();
            world.gains.clear();
            const double before = world.Balance();
            RewardClaimView* view = Open(k.view);
            // The close button comes after three seconds, so wait a little longer before pressing
            // it.
            world.Seconds(3.1);
            ButtonOf(view, "Panel/Button_Close")->Press();
            // The press has settled the view, so neither a second close nor a claim may pay or
            // start a video.
            view->OnCloseClick();
            view->OnClaimClick();
            EXPECT_EQ(world.ads.interstitials.size(), interstitial ? 1u : 0u);
            EXPECT_TRUE(world.ads.videos.empty());
            EXPECT_NEAR(world.Balance() - before, k.paidByClose, 1e-9);
            // The cash tile pays 0 on close and must not report a gain of nothing, which would
            // send coins flying for no money.
            EXPECT_EQ(world.gains.size(), k.paidByClose > 0 ? 1u : 0u);
            world.Seconds(1);
            EXPECT_EQ(world.Find<RewardClaimView>(), nullptr);
        }
    }
}

TEST_F(ClaimViewsTest, ALowRevenueOffersTheWebAdOnceAndItsRewardPays) {
    SetVideoFree(0);
    // The threshold for the web-ad offer. The revenue of 0.001 set next lies below 0.01, so the
    // claim swaps its video button for the web-ad button.
    GameConfigs::lowPrice.Select({{"en", 0.01}}, "en", "US");
    LocalData::SetAdRevenue(0.001);
    world.webAds->next = sdk::H5UrlConfig{.id = 7, .rewardDelay = 90};

    auto* view = world.OpenReward<WinView>();
    EXPECT_TRUE(view->useWebAd);
    EXPECT_TRUE(Shown(view, "Panel/Button_H5Claim"));
    EXPECT_FALSE(Shown(view, "Panel/Button_Claim"));
    using platform::media::Localization;
    // The wait of 90 seconds is shown in minutes, 90 / 60 = 1.5. The 30 seconds further down stay
    // in seconds.
    EXPECT_EQ(
        view->gameObject()
            .Find("Panel/Button_H5Claim/Text_H5NeedTime")
            ->GetComponent<platform::ui::Text>()
            ->text(),
        Localization::FormatText(framework::LocalizedTexts::CollectChestView::H5BtnMin(), {"1.5"}));

    ButtonOf(view, "Panel/Button_H5Claim")->Press();
    // The press has already paid, so this second claim must not show another web ad: one scene is
    // recorded and the balance stays 1.5.
    view->OnH5ClaimClick();
    EXPECT_EQ(world.webAds->shown, std::vector<std::string>{"levelPassReplace_h5"});
    EXPECT_NEAR(world.Balance(), 1.5, 1e-9);
    world.Seconds(1);

    // The claim after a used web ad offers the video again.
    auto* next = world.OpenReward<WinView>();
    EXPECT_FALSE(next->useWebAd);
    EXPECT_TRUE(Shown(next, "Panel/Button_Claim"));
    world.Seconds(1);
    next->Close();
    world.Frames(2);
    // ... and the one after that may offer the web ad again; a short delay reads in seconds.
    world.webAds->next->rewardDelay = 30;
    // Another kind of view on purpose: the turn between web ad and video is shared by the kinds,
    // not kept for each view.
    auto* third = world.OpenReward<CollectCashChessView>();
    EXPECT_TRUE(third->useWebAd);
    EXPECT_EQ(
        third->gameObject()
            .Find("Panel/Button_H5Claim/Text_H5NeedTime")
            ->GetComponent<platform::ui::Text>()
            ->text(),
        Localization::FormatText(framework::LocalizedTexts::CollectChestView::H5BtnSec(), {"30"}));
}

TEST_F(ClaimViewsTest, AWebAdThatDoesNotOpenFallsBackToAVideoAndAnEarlyCloseFollowsTheKind) {
    SetVideoFree(0);
    GameConfigs::lowPrice.Select({{"en", 0.01}}, "en", "US");
    world.webAds->next = sdk::H5UrlConfig{.id = 1, .rewardDelay = 20};

    // One row is one web-ad outcome. An early close pays what the kind's close button pays (0.5, 0
    // and 1), a reward pays the claim, and a web ad that fails to open leaves the outcome to the
    // video.
    struct Case {
        const char* view;
        WebAdAnswer answer;
        AdAnswer video;
        double paid;
    } cases[] = {
        {"WinView", WebAdAnswer::OpenFail, AdAnswer::Pay, 1.5},
        {"WinView", WebAdAnswer::OpenFail, AdAnswer::Fail, 0},
        {"WinView", WebAdAnswer::Close, AdAnswer::Pay, 0.5},
        {"CollectCashChessView", WebAdAnswer::Close, AdAnswer::Pay, 0},
        {"CollectChestView", WebAdAnswer::Close, AdAnswer::Pay, 1},
        {"CollectCashChessView", WebAdAnswer::Reward, AdAnswer::Pay, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + std::to_string(static_cast<int>(c.answer)));
        // Forgets a web ad used by an earlier row, which would otherwise make this view offer the
        // video. With revenue 0, below the 0.01 threshold, each row starts with the offer.
        LocalData::SetHasReplacePlayH5(false);
        LocalData::SetAdRevenue(0);
        world.webAds->answer = c.answer;
        world.ads.video = c.video;
        world.ads.videos.clear();
        const double before = world.Balance();
        RewardClaimView* view = Open(c.view);
        ASSERT_TRUE(view->useWebAd);
        // The chest's row closes early and pays the bare 1, so where the pointer stops does not
        // matter.
        if (auto* chest = dynamic_cast<CollectChestView*>(view)) chest->StopPointer();
        view->OnH5ClaimClick();
        EXPECT_NEAR(world.Balance() - before, c.paid, 1e-9);
        if (c.answer == WebAdAnswer::OpenFail) {
            EXPECT_EQ(world.ads.videos, std::vector<std::string>{"levelPassReplace_h5"});
            // The button returns just when the video failed as well, so that the player can try
            // again.
            EXPECT_EQ(Shown(view, "Panel/Button_H5Claim"), c.video == AdAnswer::Fail);
        }
        // A web ad that opened settles the claim even when it pays 0, as on the cash tile. The one
        // row left open is the failed opening followed by a failed video.
        EXPECT_EQ(view->settled(), c.paid > 0 || c.answer != WebAdAnswer::OpenFail);
        view->Close();
        world.Frames(2);
    }
}

TEST_F(ClaimViewsTest, TheChestPointerPicksTheSlotUnderItAndSwings) {
    SetVideoFree(1);
    auto* chest = world.OpenReward<CollectChestView>();
    auto* pointer = chest->pointer();
    ASSERT_NE(pointer, nullptr);
    // Stopped for the whole table, so that the positions set below are the ones read.
    chest->StopPointer();
    struct Case {
        std::vector<float> values;
        float x;
        float multiple;
    } cases[] = {
        {{1, 2, 3, 2, 1}, 0, 3},
        {{1, 2, 3, 2, 1}, 200, 1},
        {{1, 2, 3, 2, 1}, -175, 1},
        {{1, 2, 3, 2, 1}, -174, 2},
        {{1, 2, 3, 2, 1}, 169, 2},
        {{1, 2, 3}, 200, 3},
        {{}, 0, 1},  // no multipliers configured: x1 rather than a slot that is not there
    };
    for (const Case& c : cases) {
        // Replaces the view's own multipliers and leaves the config alone, so the chest opened
        // later has the five configured ones again. The cases at -175 and -174 sit on either side
        // of a slot border: the first reads 1, the second 2.
        chest->multipleValue = c.values;
        pointer->SetLocalPosition({c.x, 0, 0});
        EXPECT_FLOAT_EQ(chest->GetPointerMultiple(), c.multiple) << c.x;
    }
    // The slot labels follow the multipliers.
    auto* slot = chest->gameObject()
                     .Find("Panel/Bar/Multiples/Slot2/Label")
                     ->GetComponent<platform::ui::RichText>();
    // The label still shows the configured middle value, 3, though the last case left the view's
    // list empty: labels are written from the multipliers at opening, not at each read.
    EXPECT_EQ(slot->text(), "x3");

    // The first chest's pointer has been stopped, so a new chest is opened to watch the swing.
    auto* swinging = [&] {
        chest->Close();
        world.Frames(2);
        return world.OpenReward<CollectChestView>();
    }();
    // Out to +250, then from end to end (one swing per 1.6 s) without passing the ends.
    float low = 0, high = 0;
    // 0.8 seconds from the middle to +250, then two swings of 1.6: the pointer reaches -250 at
    // about 2.4 seconds and +250 again at about 4. Stepping one frame at a time samples the path
    // closely enough to meet both ends within 0.5, and the same tolerance catches an overshoot.
    for (double t = 0; t < 0.8 + 2 * 1.6; t += RewardWorld::kStep) {
        world.Frames(1);
        low = std::min(low, swinging->pointer()->localPosition().x);
        high = std::max(high, swinging->pointer()->localPosition().x);
    }
    EXPECT_NEAR(high, 250, 0.5);
    EXPECT_NEAR(low, -250, 0.5);
    const std::string shown = swinging->gameObject()
                                  .Find("Panel/TMP_Reward")
                                  ->GetComponent<platform::ui::RichText>()
                                  ->text();
    // text() returns the markup, so the inline picture shows up as its tag.
    EXPECT_NE(shown.find("<sprite=0>"), std::string::npos);
}

TEST_F(ClaimViewsTest, TheWheelsCashClaimPaysItsPrizeOnceAndReportsCompletion) {
    // The state callback writes here by reference, so the view has to be gone before this goes out
    // of scope; the Destroy state expected at the end shows that it is.
    std::vector<framework::ViewState> states;
    // The prize is handed in by the caller through InitView and not drawn from the reward tiers,
    // so the claim pays 0.5 as it stands.
    world.rewardRoot->AddView<CollectCashView>(
        [](CollectCashView* v) { v->InitView(0.5); },
        [&](framework::ViewState s) { states.push_back(s); });
    world.Frames(2);
    auto* view = world.Find<CollectCashView>();
    ASSERT_NE(view, nullptr);
    // Taken before the claim, while the prize is at rest, to compare with the position the gain
    // reports.
    const platform::Vector3 prizeAt = RewardTextAt(*view);
    view->OnClaimClick();
    view->OnClaimClick();
    EXPECT_NEAR(world.Balance(), 0.5, 1e-9);
    ASSERT_EQ(world.gains.size(), 1u);
    EXPECT_EQ(world.gains[0].level, CurrencyToastLevel::Level3);
    EXPECT_EQ(world.gains[0].position, prizeAt);  // the coins start at the prize
    world.Seconds(1);
    // Completion is reported once in spite of the two claims, and before the view is destroyed, so
    // a listener can act on it while the view still exists.
    EXPECT_EQ(states, (std::vector<framework::ViewState>{framework::ViewState::ShowSuccess,
                                                         framework::ViewState::BusinessCompleted,
                                                         framework::ViewState::Destroy}));
}

}  // namespace
}  // namespace rewards_test
