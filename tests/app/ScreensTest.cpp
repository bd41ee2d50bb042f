// The screens in the running game, headless: level 1 played to the win view and level 2
// laid out; the lose view's Retry and skip in plain mode; the rating prompt; toasts
// coming and going; the settings switches kept across a restart; the cut scene.

#include <gtest/gtest.h>

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "framework/ui/CustomToggle.h"
#include "game/board/PieceSpawner.h"
#include "game/props/PropButton.h"
#include "game/startup/Main.h"
#include "game/views/CutScenesView.h"
#include "game/views/GameView.h"
#include "game/views/LoadingView.h"
#include "game/views/MainView.h"
#include "game/views/LoseView.h"
#include "game/views/NormalWinView.h"
#include "game/views/RateUsView.h"
#include "game/views/SettingView.h"
#include "game/views/ToastView.h"
#include "game/views/TopToastView.h"
#include "platform/media/AudioPlayer.h"
#include "platform/media/Haptics.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/vendors/JavaDeviceBridge.h"
#include "sdk/device/AndroidDeviceInfo.h"
#include "sdk/device/QueltDeviceMgr.h"
#include "tests/app/GameFixture.h"

namespace app_test {
namespace {

using framework::LocalData;
using namespace game;

// Headless end-to-end checks of the game's screens: each test launches the app through the
// fixture, steps frames until a view appears, presses its buttons, and checks the stored data, the
// logged events and the next view. Views are looked up by type with Find, so a null result means
// the view is not there, and most waits are built on that. A test that needs a later level stores
// it before Launch. Pointers to a view or its buttons hold only while that view lives, so they are
// fetched again after a close or restart.
class Screens : public GameFixture {
protected:
    // Gives an empty string when the view or its label is missing, so a comparison with a name
    // such as "Lv.1" fails cleanly and no null is followed.
    std::string LevelLabel() const {
        auto* view = Find<GameView>();
        return view && view->levelText() ? view->levelText()->text() : std::string();
    }
    // How many of the game view's prop buttons show.
    int PropButtonsShown() const {
        // Counts by activeInHierarchy, so a button under a hidden parent counts as not shown. With
        // no game view the result is also 0, so a check for 0 means something only once the view
        // is known to exist.
        int n = 0;
        if (auto* view = Find<GameView>())
            for (auto* b : view->propButtons) n += b->gameObject().activeInHierarchy() ? 1 : 0;
        return n;
    }
    // The wait starts only if the tray was filled; otherwise the && stops at once and the caller's
    // ASSERT fails without running more frames.
    bool Lose() {
        return FillTrayWithoutATriple() && RunUntil([&] { return Find<LoseView>() != nullptr; });
    }
};

TEST_F(Screens, LevelOneEndsInTheWinViewASecondLaterAndItsClaimLaysOutLevelTwo) {
    Launch();
    ASSERT_TRUE(StartPlaying());
    EXPECT_EQ(LevelLabel(), "Lv.1");
    // All three buttons exist on level 1 but none shows. Checking the size first keeps the 0 below
    // from passing on an empty list.
    ASSERT_EQ(Find<GameView>()->propButtons.size(), 3u);
    EXPECT_EQ(PropButtonsShown(), 0);

    ASSERT_TRUE(PlayLevelToTheEnd());
    EXPECT_EQ(host.Count("game_level_suc"), 1);
    int frames = 0;
    // The comma expression adds one each time the condition is tried, then yields the null test.
    // The count times kStep gives the seconds between the level's end and the win view, accepted
    // from 0.9 to 1.1.
    ASSERT_TRUE(RunUntil([&] { return ++frames, Find<NormalWinView>() != nullptr; }));
    EXPECT_NEAR(frames * kStep, 1.0, 0.1);

    ASSERT_TRUE(Press(Find<NormalWinView>()->gameObject(), "Button_Claim", [&] { return Level() == 2; }));
    // The event carries the level that was won, 1, although Level() has already moved on to 2.
    EXPECT_EQ(host.LastLevel("game_suc_adclick"), 1);
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_EQ(Find<NormalWinView>(), nullptr);
    EXPECT_EQ(PieceSpawner::allCt, 18);
    EXPECT_EQ(host.LastLevel("game_level_enter"), 2);
    EXPECT_EQ(LevelLabel(), "Lv.2");
    EXPECT_EQ(PropButtonsShown(), 3);
}

TEST_F(Screens, InPlainModeRetryPlaysTheLevelAgainAndTheSkipGoesOnWithoutAnAd) {
    // Stored before Launch so that the game starts on level 4.
    LocalData::SetLevel(4);
    Launch();
    ASSERT_TRUE(StartPlaying());
    ASSERT_TRUE(Lose());
    EXPECT_EQ(host.LastLevel("game_level_fail"), 4);
    // Plain mode: no ad badge on the skip, no reward ornament, no title picture.
    const platform::GameObject& lose = Find<LoseView>()->gameObject();
    EXPECT_FALSE(lose.Find("Panel/Button_NextLevel/Image_Icon")->activeSelf());
    EXPECT_FALSE(lose.Find("Panel/Image")->activeSelf());
    EXPECT_FALSE(lose.Find("Panel/Image_TitleBg")->GetComponent<platform::ui::Image>()->enabled());

    // Read before Retry, because the press changes the counter. The expected value grows by one
    // but stops at freeTime: with a freeTime of 3, a count of 1 becomes 2, while 3 stays 3.
    const int freePasses = LocalData::GetAdInsFree();
    ASSERT_TRUE(Press(lose, "Button_Retry", [&] { return Find<LoseView>() == nullptr; }));
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_EQ(Level(), 4);
    // A lost level leaves its tray full, so an empty one shows that the retry really started
    // afresh.
    EXPECT_TRUE(TrayKinds().empty());
    EXPECT_EQ(host.LastLevel("game_fail_replay"), 4);
    // The interstitial gate was asked, and counted a free pass.
    EXPECT_EQ(LocalData::GetAdInsFree(),
              std::min(freePasses + 1, framework::GameConfigs::gameReward.insAdControl.freeTime));

    // Retry closed the first lose view, so the level has to be lost again to reach the skip
    // button.
    ASSERT_TRUE(Lose());
    ASSERT_TRUE(Press(Find<LoseView>()->gameObject(), "Button_NextLevel", [&] { return Level() == 5; }));
    EXPECT_EQ(host.LastLevel("game_fail_skip"), 4);
    // Level 5 is the rating level: the prompt opens once its board is laid out.
    ASSERT_EQ(framework::GameConfigs::gameCommon.rateConfig.rateLevel, 5);
    ASSERT_TRUE(RunUntil([&] { return Find<RateUsView>() != nullptr; }));
    EXPECT_FALSE(LocalData::GetRateUs());
    ASSERT_TRUE(Press(Find<RateUsView>()->gameObject(), "Button_OneToFourStar",
                      [&] { return Find<RateUsView>() == nullptr; }));
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_EQ(PieceSpawner::allCt, 36);
}

TEST_F(Screens, TheLevelEndViewsTakeOnePressEach) {
    LocalData::SetLevel(4);
    Launch();
    ASSERT_TRUE(StartPlaying());
    ASSERT_TRUE(Lose());
    // Retry, then the skip while the closing animation plays: the first choice stands.
    platform::GameObject& lose = Find<LoseView>()->gameObject();
    // Both buttons are fetched up front because the presses must follow one another with no frame
    // between them, while the view is still there.
    platform::ui::Button* retry = ButtonIn(lose, "Button_Retry");
    platform::ui::Button* skip = ButtonIn(lose, "Button_NextLevel");
    ASSERT_TRUE(retry && skip);
    retry->Press();
    skip->Press();
    retry->Press();
    // The closing view takes no press: its buttons refuse, whatever their own switch says.
    EXPECT_FALSE(retry->IsInteractable());
    EXPECT_FALSE(skip->IsInteractable());
    ASSERT_TRUE(RunUntil([&] { return Find<LoseView>() == nullptr; }));
    ASSERT_TRUE(RunUntilPlayable());
    // Had the skip counted, the level would be 5 and game_fail_skip 1. A replay count of 1 also
    // shows that the third press, a second Retry, was dropped.
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(host.Count("game_fail_replay"), 1);
    EXPECT_EQ(host.Count("game_fail_skip"), 0);

    ASSERT_TRUE(PlayLevelToTheEnd());
    ASSERT_TRUE(RunUntil([&] { return Find<NormalWinView>() != nullptr; }));
    platform::ui::Button* next = ButtonIn(Find<NormalWinView>()->gameObject(), "Button_Claim");
    ASSERT_NE(next, nullptr);
    // Two presses in a row must advance the level once and send one event.
    next->Press();
    next->Press();
    EXPECT_FALSE(next->IsInteractable());
    ASSERT_TRUE(RunUntil([&] { return Level() == 5; }));
    EXPECT_EQ(host.Count("game_suc_adclick"), 1);
}

// The Java side, writing down which store pages it was asked to open.
class StoreBridge : public platform::DesktopDeviceBridge {
public:
    // Borrowed, not owned: it must be set before OpenStorePage is called, which follows it
    // unchecked.
    std::vector<std::string>* opened = nullptr;
    void OpenStorePage(const std::string& address) override { opened->push_back(address); }
};

TEST_F(Screens, FiveStarsOpensTheStoreReviewAndOtherAnswersOnlyClose) {
    LocalData::SetLevel(5);
    Launch();
    std::vector<std::string> opened;
    auto bridge = std::make_unique<StoreBridge>();
    bridge->opened = &opened;
    // The device info is built on a reference to the bridge, so this must come before the move
    // below, after which the local pointer is null.
    sdk::QueltDeviceMgr::SetImplementation(std::make_unique<sdk::AndroidDeviceInfo>(*bridge));
    platform::JavaDeviceBridge::Install(std::move(bridge));

    // Waits for the loading view to go as well, so the tap is made with only the prompt left to
    // wait for.
    ASSERT_TRUE(RunUntil([&] { return Find<RateUsView>() != nullptr && !Find<game::LoadingView>(); }));
    platform::ui::Button* five = ButtonIn(Find<RateUsView>()->gameObject(), "Button_FiveStar");
    ASSERT_TRUE(TapButton(*five));
    Frames(2);
    // This reads the button's own switch, unlike IsInteractable in the test above, which also
    // reflects the closing view.
    EXPECT_FALSE(five->interactable());
    // Fatal on purpose: opened[0] on the next line needs an entry. Exactly one also rules out a
    // doubled request.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("com.tiletray.game"), std::string::npos);
    ASSERT_TRUE(RunUntil([&] { return Find<RateUsView>() == nullptr; }));
}

TEST_F(Screens, ToastsSlideInStayAndLeaveEachInAViewOfItsOwn) {
    Launch();
    ASSERT_TRUE(StartPlaying());
    ToastView::Show("first", 1);
    ToastView::Show("second", 1);
    Frames(2);
    auto toasts = app->engine().FindObjectsOfType<ToastView>();
    // Two views, not one with its text replaced. The checks below rely on the first shown being
    // found first.
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0]->contentText->text(), "first");
    EXPECT_EQ(toasts[1]->contentText->text(), "second");
    // Both slide from 30 below the same resting place.
    EXPECT_EQ(toasts[0]->baseY, toasts[1]->baseY);
    EXPECT_LT(toasts[0]->toast->localPosition().y, toasts[0]->baseY);
    Frames(18);  // past the 0.3 s slide-in
    EXPECT_NEAR(toasts[1]->canvasGroup->alpha(), 1, 1e-4);
    EXPECT_NEAR(toasts[1]->toast->localPosition().y, toasts[1]->baseY, 1e-3);
    // A shown toast given a new text keeps its slide.
    toasts[1]->Display("third", 1);
    EXPECT_EQ(toasts[1]->contentText->text(), "third");
    EXPECT_NEAR(toasts[1]->canvasGroup->alpha(), 1, 1e-4);
    // They leave 1 s after they came, over 0.3 s.
    ASSERT_TRUE(RunUntil([&] { return app->engine().FindObjectsOfType<ToastView>().empty(); }, 120));

    // A top toast tapped while it slides in fades out at once.
    TopToastView::Show("Title", "Tips", 3);
    // Few enough frames that the tap lands during the slide-in.
    Frames(3);
    TopToastView* top = Find<TopToastView>();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Text_Title->text(), "Title");
    ASSERT_TRUE(TapButton(*top->Button_Click));
    // Counting starts after the tap, so the bound covers only the way out.
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] { return ++frames, Find<TopToastView>() == nullptr; }, 60));
    EXPECT_LT(frames * kStep, 0.5);
}

TEST_F(Screens, SettingsSwitchesAreStoredAndComeBackAfterARestart) {
    Launch();
    ASSERT_TRUE(StartPlaying());
    ASSERT_TRUE(Press(Find<GameView>()->gameObject(), "Button_Setting", [&] { return Find<SettingView>() != nullptr; }));
    EXPECT_EQ(host.Count("setting_icon_click"), 1);
    Frames(15);  // the opening animation
    EXPECT_EQ(host.Count("setting_ui_show"), 1);
    // Opening the dialog sends one event per switch before any has been touched.
    EXPECT_EQ(host.Count("setting_music_switch"), 1);
    EXPECT_EQ(host.Count("setting_sound_switch"), 1);
    EXPECT_EQ(host.Count("setting_vibration_switch"), 1);

    SettingView* settings = Find<SettingView>();
    // The policy panel opens over the dialog and closes again.
    ASSERT_TRUE(Press(settings->gameObject(), "Button_Private", [&] { return settings->privatePanel()->activeSelf(); }));
    EXPECT_EQ(host.Count("setting_policy_click"), 1);
    ASSERT_TRUE(Press(settings->gameObject(), "Button_PrivateClose",
                      [&] { return !settings->privatePanel()->activeSelf(); }));

    ASSERT_TRUE(TapObject(settings->musicToggle()->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return !LocalData::GetMusic(); }, 5));
    // Fixes the starting state: the tap flips the switch, so from "on" it would turn vibration off
    // and the wait below would fail.
    ASSERT_FALSE(LocalData::GetVibrate()) << "off on a first run";
    ASSERT_TRUE(TapObject(settings->vibrateToggle()->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return LocalData::GetVibrate(); }, 5));
    // The stored values alone are not enough; the running audio and haptics must follow them.
    // Sound was not touched and must stay on.
    EXPECT_FALSE(platform::media::AudioPlayer::Shared().MusicOn());
    EXPECT_TRUE(platform::media::Haptics::Shared().Active());
    EXPECT_TRUE(LocalData::GetSoundEffects());
    // The toggles show their state.
    EXPECT_FALSE(settings->musicToggle()->on->activeSelf());
    EXPECT_TRUE(settings->musicToggle()->off->activeSelf());
    ASSERT_TRUE(Press(settings->gameObject(), "Button_Close", [&] { return Find<SettingView>() == nullptr; }));
    EXPECT_EQ(host.Count("setting_ui_close"), 1);

    Quit();
    Launch();
    // Checked before the settings dialog is opened again, so the players' state comes from
    // start-up and not from the dialog.
    ASSERT_TRUE(RunUntil([&] { return app->main() && app->main()->startUpFinished(); }));
    EXPECT_FALSE(platform::media::AudioPlayer::Shared().MusicOn());
    EXPECT_TRUE(platform::media::AudioPlayer::Shared().SoundOn());
    EXPECT_TRUE(platform::media::Haptics::Shared().Active());
    ASSERT_TRUE(StartPlaying());
    ASSERT_TRUE(Press(Find<GameView>()->gameObject(), "Button_Setting", [&] { return Find<SettingView>() != nullptr; }));
    Frames(2);
    // The old pointer belonged to the dialog closed before the restart.
    settings = Find<SettingView>();
    EXPECT_FALSE(settings->musicToggle()->tg->isOn());
    EXPECT_TRUE(settings->soundToggle()->tg->isOn());
    EXPECT_TRUE(settings->vibrateToggle()->tg->isOn());
    // Opening with music off still sends the music switch event, and leaves it off.
    EXPECT_GE(host.Count("setting_music_switch"), 1);
    EXPECT_FALSE(LocalData::GetMusic());
}

TEST_F(Screens, InPlainModeTheCutSceneShowsItsPlainPictureAndEndsInTheLaidOutLevel) {
    Launch();
    // Runs from Launch alone, so the cut scene is met while it is still up.
    ASSERT_TRUE(RunUntil([&] { return Find<CutScenesView>() != nullptr; }, 60));
    CutScenesView* cut = Find<CutScenesView>();
    EXPECT_EQ(PieceSpawner::allCt, 0) << "the tiles wait for the end of the cut scene";
    Frames(2);
    for (auto* group : {cut->images1.get(), cut->images2.get()}) {
        ASSERT_NE(group, nullptr);
        for (auto* image : group->GetComponentsInChildren<platform::ui::Image>(true))
            EXPECT_EQ(image->sprite(), cut->tex);
    }
    ASSERT_TRUE(RunUntil([&] { return Find<CutScenesView>() == nullptr; }, 90));
    // Level 1's nine tiles, against 0 during the cut scene, show that the board was laid out by
    // the time the view had gone.
    EXPECT_EQ(PieceSpawner::allCt, 9);
}

}  // namespace
}  // namespace app_test
