// Floating cash and web-ad bubbles and the web-ad entrance: when they appear, how they
// drift, and that a tap pays once after its ad.

#include <gtest/gtest.h>

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "framework/text/LocalizedTexts.h"
#include "framework/ui/GameUIRoot.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Button.h"
#include "rewards/bubbles/FloatBubble.h"
#include "rewards/bubbles/FloatBubbleView.h"
#include "rewards/bubbles/H5Entrance.h"
#include "rewards/bubbles/H5FloatBubble.h"
#include "rewards/bubbles/H5FloatBubbleView.h"
#include "tests/rewards/RewardWorld.h"

namespace rewards_test {
namespace {

using framework::GameConfigs;
using framework::LocalData;
using rewards::FloatBubbleBase;

class BubblesTest : public ::testing::Test {
  protected:
    BubblesTest() {
        LocalData::SetLevel(1);
        auto& c = GameConfigs::floatBubble;
        c.isOpen = true;
        c.beginSeconds = 10;
        c.interval = 30;
        c.max = 2;
        c.dailyLimit = 5;
        c.rewardAmount = 0.5f;
        c.difference = 0.2f;
    }
    template <class V>
    V* OpenBubbles() {
        world.gameRoot->AddViewNamed(platform::ShortTypeName<V>(), nullptr, nullptr);
        world.Frames(2);
        return world.Find<V>();
    }
    template <class B>
    std::vector<B*> Alive() const {
        std::vector<B*> out;
        for (B* b : world.engine.FindObjectsOfType<B>()) out.push_back(b);
        return out;
    }
    // Whole seconds of game time, in frames.
    void Seconds(double s) { world.Seconds(s); }

    RewardWorld world;
};

TEST_F(BubblesTest, BubblesAppearOnScheduleUpToMaxAndAPaidTapRestartsTheInterval) {
    auto* view = OpenBubbles<rewards::FloatBubbleView>();
    ASSERT_NE(view, nullptr);
    Seconds(9.5);
    EXPECT_EQ(view->alive, 0);
    Seconds(1);
    EXPECT_EQ(view->alive, 1);
    Seconds(29);
    EXPECT_EQ(view->alive, 1);
    Seconds(1);
    EXPECT_EQ(view->alive, 2);
    Seconds(90);
    EXPECT_EQ(view->alive, 2);
    auto bubbles = Alive<rewards::FloatBubble>();
    ASSERT_EQ(bubbles.size(), 2u);

    rewards::FloatBubble* tapped = bubbles[0];
    const double amount = tapped->amount;
    EXPECT_GE(amount, 0.3 - 1e-9);
    EXPECT_LE(amount, 0.7 + 1e-9);
    tapped->gameObject().GetComponent<platform::ui::Button>()->Press();
    tapped->gameObject().GetComponent<platform::ui::Button>()->Press();  // hidden and dead: nothing
    tapped->GrantReward();  // a late second reward: nothing
    EXPECT_EQ(world.ads.videos, std::vector<std::string>{"float_video"});
    EXPECT_NEAR(world.Balance(), amount, 1e-9);
    ASSERT_EQ(world.gains.size(), 1u);
    EXPECT_EQ(world.gains[0].level, framework::CurrencyToastLevel::Level1);
    EXPECT_EQ(LocalData::GetTodayClickFloatBubbleCount(), 1);
    EXPECT_EQ(view->alive, 1);
    EXPECT_EQ(view->pooled(), 1u);

    Seconds(29);
    EXPECT_EQ(view->alive, 1);
    Seconds(1.1);
    EXPECT_EQ(view->alive, 2);
    // The pooled bubble came back with the amount it first drew.
    EXPECT_TRUE(tapped->gameObject().activeSelf());
    EXPECT_EQ(tapped->amount, amount);
    EXPECT_EQ(Alive<rewards::FloatBubble>().size(), 2u);
}

TEST_F(BubblesTest, TheDayTapsAndTheBubblesOnScreenStayWithinTheDailyLimit) {
    LocalData::GetTodayClickFloatBubbleCount();  // today's entry first: a write on a new day counts
                                                 // 1
    LocalData::SetTodayClickFloatBubbleCount(4);
    auto* view = OpenBubbles<rewards::FloatBubbleView>();
    Seconds(100);
    EXPECT_EQ(view->alive, 1);
    Alive<rewards::FloatBubble>()[0]->OnBubbleClick();
    EXPECT_EQ(LocalData::GetTodayClickFloatBubbleCount(), 5);
    Seconds(100);
    EXPECT_EQ(view->alive, 0);
}

TEST_F(BubblesTest, AFailedAdLeavesTheBubbleAndCountsTheTap) {
    GameConfigs::floatBubble.adType = 1;
    world.ads.interstitial = AdAnswer::Fail;
    auto* view = OpenBubbles<rewards::FloatBubbleView>();
    Seconds(10.5);
    auto* bubble = Alive<rewards::FloatBubble>()[0];
    bubble->OnBubbleClick();
    EXPECT_EQ(world.ads.interstitials, std::vector<std::string>{"float_ins"});
    EXPECT_EQ(world.Balance(), 0);
    EXPECT_FALSE(bubble->dead);
    EXPECT_EQ(view->alive, 1);
    EXPECT_EQ(LocalData::GetTodayClickFloatBubbleCount(), 1);
    EXPECT_EQ(world.host.toasts,
              std::vector<std::string>{framework::LocalizedTexts::Toast::LoadAdFail()});

    // While an ad is under way a second tap starts nothing.
    world.ads.interstitial = AdAnswer::Wait;
    auto* button = bubble->gameObject().GetComponent<platform::ui::Button>();
    button->Press();
    button->Press();
    EXPECT_EQ(world.ads.interstitials.size(), 2u);
    world.ads.pendingDone();
    EXPECT_NEAR(world.Balance(), bubble->amount, 1e-9);
}

// A network may send a video's reward after it closed the video without one (the ad
// facade passes it on so). The late reward belongs to the showing that was tapped: it
// pays that showing at most once and never the bubble's next showing from the pool.
TEST_F(BubblesTest, ALateRewardPaysTheShowingItWasTappedInAndNeverTheNext) {
    auto* view = OpenBubbles<rewards::FloatBubbleView>();
    GameConfigs::floatBubble.max = 1;
    Seconds(10.5);
    ASSERT_EQ(view->alive, 1);
    auto* bubble = Alive<rewards::FloatBubble>()[0];
    auto* button = bubble->gameObject().GetComponent<platform::ui::Button>();
    const double amount = bubble->amount;

    world.ads.video = AdAnswer::Wait;
    button->Press();
    auto firstReward = world.ads.pendingDone;
    world.ads.pendingFail();  // closed without its reward: the bubble may be tapped again
    button->Press();
    auto secondReward = world.ads.pendingDone;
    auto secondFail = world.ads.pendingFail;
    EXPECT_EQ(world.ads.videos.size(), 2u);

    firstReward();  // the first video's reward, late: it pays this showing
    EXPECT_NEAR(world.Balance(), amount, 1e-9);
    EXPECT_TRUE(bubble->dead);
    Seconds(31);  // the pooled bubble floats again
    ASSERT_FALSE(bubble->dead);
    ASSERT_TRUE(bubble->gameObject().activeSelf());

    secondReward();  // the second video's reward belongs to the showing already paid
    secondFail();
    EXPECT_NEAR(world.Balance(), amount, 1e-9);
    EXPECT_EQ(world.gains.size(), 1u);
    EXPECT_FALSE(bubble->dead);
    EXPECT_EQ(view->alive, 1);

    world.ads.video = AdAnswer::Pay;  // the new showing pays its own tap
    button->Press();
    EXPECT_NEAR(world.Balance(), 2 * amount, 1e-9);
}

TEST_F(BubblesTest, AWebAdBubblesLateRewardOrLateOpenFailureNeverReachesItsNextShowing) {
    world.SetSdkModules({{"h5Control",
                          {{"floatBubble",
                            {{"isOpen", true},
                             {"beginLevel", 1},
                             {"beginSeconds", 10},
                             {"interval", 30},
                             {"max", 1},
                             {"dailyLimit", 9},
                             {"rewardAmount", 0.5},
                             {"difference", 0}}}}}});
    auto* view = OpenBubbles<rewards::H5FloatBubbleView>();
    Seconds(10.5);
    ASSERT_EQ(view->alive, 1);
    auto* bubble = Alive<rewards::H5FloatBubble>()[0];
    world.webAds->answer = WebAdAnswer::Wait;
    bubble->OnBubbleClick();
    auto firstOpenFail = world.webAds->pendingOpenFail;
    auto firstReward = world.webAds->pendingReward;
    firstReward();
    EXPECT_NEAR(world.Balance(), 0.5, 1e-9);
    Seconds(31);
    ASSERT_FALSE(bubble->dead);

    firstReward();     // reported again, after the bubble came back
    firstOpenFail();   // and a failure to open, late: no video for a paid showing
    EXPECT_NEAR(world.Balance(), 0.5, 1e-9);
    EXPECT_TRUE(world.ads.videos.empty());
    EXPECT_FALSE(bubble->adUnderWay());
}

TEST_F(BubblesTest, ABubbleDriftsAcrossItsBoxAndBouncesAtItsEdges) {
    OpenBubbles<rewards::FloatBubbleView>();
    Seconds(10.5);
    auto* bubble = Alive<rewards::FloatBubble>()[0];
    auto& t = platform::Transform::Of(bubble->gameObject());
    const auto* canvas = platform::ui::Canvas::Of(bubble->gameObject());
    ASSERT_NE(canvas, nullptr);
    auto onScreen = [&] { return canvas->WorldToScreen(t.position()); };
    const platform::Vector3 start = t.localPosition();
    EXPECT_GE(start.x, bubble->minX + 100);
    EXPECT_LE(start.x, bubble->maxX - 100);

    // Half a world unit a second: a twentieth of the screen's height on screen.
    const float height = static_cast<float>(platform::Screen::height());
    const platform::Vector2 from = onScreen();
    world.Frames(45);
    const float firstSecond = (onScreen() - from).magnitude();
    EXPECT_NEAR(firstSecond, 0.05f * height, 0.05f * height * 0.02f);

    // Within a minute it has met the edges of its own box on both axes and turned back
    // each time, never leaving the box by more than a frame's drift.
    const float slack = 0.05f * height / 45;
    const float sx = bubble->velocity.x, sy = bubble->velocity.y;
    bool turnedX = false, turnedY = false;
    float path = 0;
    platform::Vector2 last = onScreen();
    for (int frame = 0; frame < 60 * 45; ++frame) {
        world.Frames(1);
        const platform::Vector3 p = t.localPosition();
        ASSERT_GE(p.x, bubble->minX - slack);
        ASSERT_LE(p.x, bubble->maxX + slack);
        ASSERT_GE(p.y, bubble->minY - slack);
        ASSERT_LE(p.y, bubble->maxY + slack);
        turnedX = turnedX || (bubble->velocity.x > 0) != (sx > 0);
        turnedY = turnedY || (bubble->velocity.y > 0) != (sy > 0);
        if (frame < 9 * 45) path += (onScreen() - last).magnitude();
        last = onScreen();
    }
    EXPECT_TRUE(turnedX);
    EXPECT_TRUE(turnedY);
    // Ten seconds of drift run most of the box's height on screen.
    const auto& box = platform::Transform::Of(*bubble->gameObject().parent());
    const float boxHeight = (canvas->WorldToScreen(box.TransformPoint({0, bubble->maxY, 0})) -
                             canvas->WorldToScreen(box.TransformPoint({0, bubble->minY, 0})))
                                .magnitude();
    EXPECT_GT(firstSecond + path, 0.75f * boxHeight);

    // A frame longer than half a second moves nothing.
    const platform::Vector3 before = t.localPosition();
    world.engine.Step(0.6);
    EXPECT_EQ(t.localPosition(), before);
}

TEST_F(BubblesTest, ClosedBubblesNeverCount) {
    GameConfigs::floatBubble.isOpen = false;
    auto* view = OpenBubbles<rewards::FloatBubbleView>();
    EXPECT_FALSE(view->counting());
    Seconds(60);
    EXPECT_EQ(view->alive, 0);
}

TEST_F(BubblesTest, WebAdBubblesWaitForTheirLevelThenPayAfterTheWebAd) {
    world.SetSdkModules({{"h5Control",
                          {{"floatBubble",
                            {{"isOpen", true},
                             {"beginLevel", 3},
                             {"beginSeconds", 10},
                             {"interval", 30},
                             {"max", 1},
                             {"dailyLimit", 5},
                             {"rewardAmount", 0.5},
                             {"difference", 0}}}}}});
    auto* view = OpenBubbles<rewards::H5FloatBubbleView>();
    Seconds(60);
    EXPECT_EQ(view->alive, 0);
    LocalData::SetLevel(3);
    Seconds(1.05);
    EXPECT_EQ(view->alive, 1);
    auto* bubble = Alive<rewards::H5FloatBubble>()[0];

    world.webAds->answer = WebAdAnswer::Close;  // closed without its reward
    bubble->OnBubbleClick();
    EXPECT_EQ(world.Balance(), 0);
    EXPECT_FALSE(bubble->dead);
    world.webAds->answer = WebAdAnswer::OpenFail;  // the video stands in
    bubble->OnBubbleClick();
    EXPECT_EQ(world.ads.videos, std::vector<std::string>{"float_h5"});
    EXPECT_NEAR(world.Balance(), 0.5, 1e-9);
    EXPECT_EQ(world.webAds->shown, (std::vector<std::string>{"float_h5", "float_h5"}));
    EXPECT_EQ(LocalData::GetTodayClickH5FloatBubbleCount(), 2);
    EXPECT_EQ(view->alive, 0);
}

class EntranceTest : public BubblesTest {
  protected:
    rewards::H5Entrance* MakeEntrance(int dailyLimit = 2) {
        world.SetSdkModules({{"h5Control",
                              {{"entrance",
                                {{"isOpen", true},
                                 {"beginLevel", 1},
                                 {"beginSeconds", 5},
                                 {"interval", 20},
                                 {"dailyLimit", dailyLimit},
                                 {"rewardAmount", 1},
                                 {"difference", 0}}}}}});
        platform::GameObject* o = world.Make("H5Entrance");
        world.Frames(1);
        return o ? o->GetComponent<rewards::H5Entrance>() : nullptr;
    }
    static bool Shown(rewards::H5Entrance* e) { return e->btn->gameObject().activeSelf(); }
};

TEST_F(EntranceTest, TheEntranceShowsOnItsTimerAndPaysAfterItsWebAd) {
    auto* entrance = MakeEntrance();
    ASSERT_NE(entrance, nullptr);
    EXPECT_FALSE(Shown(entrance));
    Seconds(4.5);
    EXPECT_FALSE(Shown(entrance));
    Seconds(1);
    EXPECT_TRUE(Shown(entrance));
    EXPECT_FALSE(entrance->counting());  // no timer while it is shown

    world.webAds->answer = WebAdAnswer::Wait;
    entrance->btn->Press();
    entrance->btn->Press();  // during the web ad: nothing more
    EXPECT_EQ(world.webAds->shown, std::vector<std::string>{"icon_h5"});
    EXPECT_EQ(world.Balance(), 0);
    world.webAds->pendingReward();
    world.webAds->pendingReward();  // a reward reported twice pays once
    EXPECT_NEAR(world.Balance(), 1, 1e-9);
    ASSERT_EQ(world.gains.size(), 1u);
    EXPECT_EQ(world.gains[0].level, framework::CurrencyToastLevel::Level1);
    EXPECT_FALSE(Shown(entrance));
    EXPECT_TRUE(entrance->counting());
    EXPECT_EQ(LocalData::GetTodayClickH5EntranceCount(), 1);

    Seconds(19.5);
    EXPECT_FALSE(Shown(entrance));
    Seconds(1);
    EXPECT_TRUE(Shown(entrance));
}

TEST_F(EntranceTest, AWebAdThatDoesNotOpenFallsBackToAVideoAndTheLimitHoldsTheNextShowing) {
    auto* entrance = MakeEntrance(1);
    Seconds(5.5);
    world.webAds->answer = WebAdAnswer::OpenFail;
    world.ads.video = AdAnswer::Fail;
    entrance->OnClick();
    EXPECT_EQ(world.ads.videos, std::vector<std::string>{"icon_h5"});
    EXPECT_EQ(world.Balance(), 0);
    EXPECT_TRUE(Shown(entrance));
    EXPECT_EQ(world.host.toasts.size(), 1u);
    world.ads.video = AdAnswer::Pay;
    entrance->OnClick();
    EXPECT_NEAR(world.Balance(), 1, 1e-9);
    Seconds(60);
    EXPECT_FALSE(Shown(entrance));  // two taps today, limit 1
}

TEST_F(EntranceTest, ALateRewardPaysTheCountdownItWasTappedInAndNeverTheNext) {
    auto* entrance = MakeEntrance(5);
    Seconds(5.5);
    ASSERT_TRUE(Shown(entrance));
    const unsigned first = entrance->countdown();

    // The web ad does not open and its video closes without a reward; a second tap opens a
    // web ad that waits.
    world.webAds->answer = WebAdAnswer::OpenFail;
    world.ads.video = AdAnswer::Wait;
    entrance->OnClick();
    auto videoReward = world.ads.pendingDone;
    world.ads.pendingFail();
    world.webAds->answer = WebAdAnswer::Wait;
    entrance->OnClick();
    auto webAdReward = world.webAds->pendingReward;

    videoReward();  // the first video's reward, late: it pays this showing
    EXPECT_NEAR(world.Balance(), 1, 1e-9);
    EXPECT_NE(entrance->countdown(), first);
    Seconds(20.5);
    ASSERT_TRUE(Shown(entrance));  // the next countdown's showing

    webAdReward();  // belongs to the showing already paid
    EXPECT_NEAR(world.Balance(), 1, 1e-9);
    EXPECT_TRUE(Shown(entrance));
    EXPECT_EQ(world.gains.size(), 1u);
}

TEST_F(EntranceTest, OutsideRewardModeTheEntranceStaysHidden) {
    world.host.reward = false;
    auto* entrance = MakeEntrance();
    Seconds(30);
    EXPECT_FALSE(Shown(entrance));
    EXPECT_FALSE(entrance->counting());
}

}  // namespace
}  // namespace rewards_test
