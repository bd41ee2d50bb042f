// The prop buttons: the count, spending, refusals and the video that refills them.

#include <gtest/gtest.h>

#include <functional>

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "framework/text/LocalizedTexts.h"
#include "game/economy/AdHelper.h"
#include "game/input/Raycast.h"
#include "game/props/PropButton.h"
#include "game/scene/GameScene.h"
#include "game/tray/Procession.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "tests/game/PuzzleWorld.h"

using namespace game;
using framework::LocalData;
using framework::PropType;
using puzzle_test::FixtureLevel;
using puzzle_test::PuzzleWorld;

namespace {

// Answers within the call and raises no ad event, so only the callbacks reach the helper.
// Interstitials always fail.
class Videos : public IAdFacade {
public:
    bool succeed = true;
    std::vector<std::string> scenes;
    void ShowVideo(const std::string& scene, std::function<void()> done, std::function<void()> fail) override {
        scenes.push_back(scene);
        if (succeed) {
            if (done) done();
        } else if (fail) {
            fail();
        }
    }
    void ShowInterstitial(const std::string&, std::function<void()>, std::function<void()> fail) override {
        if (fail) fail();
    }
};

class Props : public ::testing::Test {
protected:
    // Called by each test instead of SetUp, because the mode has to be known when the world is
    // built.
    void Make(bool reward) {
        world = std::make_unique<PuzzleWorld>(std::vector{FixtureLevel("flat7")}, reward);
        auto& config = framework::GameConfigs::gameCommon.propConfig;
        config.backAdTime = 1;
        config.removeAdTime = 1;
        // How many shuffles one video grants: from 0 left, a completed video brings the count to
        // 2.
        config.shuffleAdTime = 2;
        // The counts are stored before the buttons are initialised, so their first badges already
        // show 2.
        for (PropType t : {PropType::Back, PropType::Remove, PropType::Shuffle}) LocalData::SetPropCount(t, 2);
        AdHelper::SetFacade(&videos);
        world->Start();
        for (PropButton* b : world->props) b->Init();
    }
    // The helper holds the address of a member of this fixture and has to drop it before the
    // member is destroyed.
    void TearDown() override { AdHelper::SetFacade(nullptr); }
    // The world's buttons stand in the order of the PropType values, which is what makes the cast
    // a valid index.
    PropButton& Button(PropType t) { return *world->props[static_cast<std::size_t>(t)]; }
    void Press(PropType t) { Button(t).button->Press(); }
    bool AdBadge(PropType t) { return Button(t).adBadge->activeSelf(); }
    bool CountBadge(PropType t) { return Button(t).countBadge->activeSelf(); }
    std::unique_ptr<PuzzleWorld> world;
    Videos videos;
};

}  // namespace

TEST_F(Props, ABadgeShowsTheCountAndAPropThatWorksSpendsOne) {
    Make(false);
    EXPECT_EQ(Button(PropType::Remove).countText->text(), "2");
    EXPECT_TRUE(CountBadge(PropType::Remove));
    EXPECT_FALSE(AdBadge(PropType::Remove));
    // Two tiles of kind 1 and one of kind 2: Remove fetches the third 1, the triple clears and the
    // 2 stays.
    for (int k : {1, 1, 2}) world->TapTile(*world->FreeTileOfKind(k));
    world->Settle();
    Press(PropType::Remove);
    EXPECT_EQ(world->host.Count("game_props_clean"), 1);
    EXPECT_EQ(world->host.events.back().level, 1);
    // Checked before the world settles: the prop is spent when it is accepted, not when its tiles
    // have arrived.
    EXPECT_EQ(LocalData::GetPropCount(PropType::Remove), 1);
    EXPECT_EQ(Button(PropType::Remove).countText->text(), "1");
    world->Settle();
    EXPECT_EQ(world->TrayKinds(), (std::vector<int>{2}));
}

TEST_F(Props, ARefusedPropIsCountedButNotSpent) {
    Make(false);
    Press(PropType::Back);  // the tray is empty
    // The event records the press, so it is sent even when the prop refuses and the count stays at
    // 2.
    EXPECT_EQ(world->host.Count("game_props_return"), 1);
    EXPECT_EQ(world->host.toasts.back(), framework::LocalizedTexts::ToastProp::Back());
    EXPECT_EQ(LocalData::GetPropCount(PropType::Back), 2);
    Press(PropType::Shuffle);  // a shuffle always works
    EXPECT_EQ(world->host.Count("game_props_refresh"), 1);
    EXPECT_EQ(LocalData::GetPropCount(PropType::Shuffle), 1);
}

TEST_F(Props, WhileTapsAreHeldAPressDoesNothingAndSpendsNothing) {
    Make(false);
    Raycast::canClick = false;
    Press(PropType::Shuffle);
    EXPECT_EQ(world->host.Count("game_props_refresh"), 0);
    EXPECT_EQ(LocalData::GetPropCount(PropType::Shuffle), 2);
    // The flag is static and would otherwise stay down for whatever runs next.
    Raycast::canClick = true;
}

TEST_F(Props, PlainModeWithNoneLeftShowsNoAdAndOffersNothing) {
    Make(false);
    LocalData::SetPropCount(PropType::Back, 0);
    // The count was changed in the store behind the button's back. This call reads it again and
    // updates both badges as well as giving the answer.
    EXPECT_FALSE(Button(PropType::Back).CheckUseable());
    EXPECT_FALSE(AdBadge(PropType::Back));
    EXPECT_FALSE(CountBadge(PropType::Back));
    Press(PropType::Back);
    EXPECT_TRUE(videos.scenes.empty());
    EXPECT_EQ(world->host.Count("game_props_return"), 0);
}

TEST_F(Props, RewardModeRefillsFromAVideoWithoutRunningTheProp) {
    Make(true);
    LocalData::SetPropCount(PropType::Shuffle, 0);
    Button(PropType::Shuffle).CheckUseable();
    EXPECT_TRUE(AdBadge(PropType::Shuffle));
    // Taps held (a pop-in): the video is still offered.
    Raycast::canClick = false;
    // With none left, the press goes to the video whether or not taps are held; the hold only
    // stops the prop itself.
    Press(PropType::Shuffle);
    Raycast::canClick = true;
    EXPECT_EQ(videos.scenes, (std::vector<std::string>{"prop_shuffle_video"}));
    EXPECT_EQ(LocalData::GetPropCount(PropType::Shuffle), 2);
    // The button updates its own text and badge after the reward, with no further call from the
    // test.
    EXPECT_EQ(Button(PropType::Shuffle).countText->text(), "2");
    EXPECT_FALSE(AdBadge(PropType::Shuffle));
    EXPECT_EQ(world->host.Count("game_props_refresh"), 0) << "the video did not shuffle";
    EXPECT_EQ(LocalData::GetVideoAdCount(), 1);
}

TEST_F(Props, AFailedVideoShowsItsToastAndGrantsNothing) {
    Make(true);
    videos.succeed = false;
    LocalData::SetPropCount(PropType::Remove, 0);
    // The press reads the stored count itself, so it asks for a video although the badges were not
    // refreshed after the count went to 0.
    Press(PropType::Remove);
    EXPECT_EQ(videos.scenes, (std::vector<std::string>{"prop_remove_video"}));
    EXPECT_EQ(world->host.toasts.back(), framework::LocalizedTexts::Toast::LoadAdFail());
    // A failed video leaves the count at 0, so the next press can ask for a video again.
    EXPECT_EQ(LocalData::GetPropCount(PropType::Remove), 0);
}
