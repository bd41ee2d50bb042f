// The withdraw screen: a card per configured item in configuration order, each
// starting in its stored state and ticking once a second of real time; the balance;
// the second cash-out guide; the wheel after a confirmed item that asks for it; the
// fireworks.

#include <gtest/gtest.h>

#include "WithdrawScreenFixture.h"
#include "framework/data/LocalData.h"
#include "framework/events/EventBus.h"
#include "framework/guide/GuideController.h"
#include "platform/core/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "rewards/withdraw/AccountFill.h"
#include "rewards/withdraw/CompeleteState.h"
#include "rewards/withdraw/ConditionState.h"
#include "rewards/withdraw/ConfirmAccountView.h"
#include "rewards/withdraw/FillAccountView.h"
#include "rewards/withdraw/MultipleState.h"
#include "rewards/withdraw/ReviewingState.h"
#include "rewards/withdraw/WithdrawItem.h"
#include "rewards/withdraw/WithdrawView.h"

namespace rewards::testing_withdraw {
namespace {

using framework::LocalData;
using game::WithdrawState;
using platform::GameObject;

// Adds lookups by object name to the shared fixture. The names used here (the four panels,
// "Guide", the label paths) have to match the objects in the screen's tree, or the tests fail
// without any change in behaviour.
class WithdrawViewTest : public WithdrawScreenFixture {
protected:
    // Runs one frame before handing the view back, so a test sees the screen after its first
    // update. The pointer is good for one opening: a test that closes the screen calls this again
    // and takes the new one.
    WithdrawView* OpenScreen() {
        WithdrawView* v = Open<WithdrawView>();
        Frame();
        return v;
    }
    // Which panel of a card shows.
    static std::string Shown(const WithdrawItem& card) {
        // Joins the names of the active panels with "+". A card that wrongly showed two would give
        // "Condition+Multiple" and fail a comparison with either single name; a card showing none
        // gives an empty string.
        std::string out;
        // Find's result is used directly, so a card must have all four panels, hidden or not.
        // activeSelf looks at the panel's own switch, so an inactive parent does not change the
        // answer.
        for (const char* name : {"Condition", "Multiple", "Reviewing", "Compelete"})
            if (card.gameObject().Find(name)->activeSelf()) out += out.empty() ? name : std::string("+") + name;
        return out;
    }
    static std::string TextOf(GameObject& root, const std::string& path) {
        GameObject* o = root.Find(path);
        auto* label = o ? o->GetComponent<platform::ui::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // Looked up afresh at each call, null when no guide is up; a pointer kept from an earlier call
    // may be to a destroyed guide.
    GameObject* GuideObject() { return reward->gameObject().Find("Guide"); }
};

// Records are stored in the order 3, 2, 1, and none for item 0, so the ids 0 to 3 can come only
// from the configuration. Item 0 also shows the state a card takes without a record.
TEST_F(WithdrawViewTest, CardsFollowTheConfigurationAndStartInTheirStoredStates) {
    Store(3, WithdrawState::Compelete, 1);
    Store(2, WithdrawState::Reviewing, 2);
    Store(1, WithdrawState::Multiple, 0.1, 1, 3);
    SetBalance(12.5);
    WithdrawView* view = OpenScreen();
    // Has to stop the test on failure, since the lines below index the cards up to 3.
    ASSERT_EQ(view->items().size(), 4u);
    std::vector<int> ids;
    for (auto& item : view->items()) ids.push_back(item->machine()->id());
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(view->firstItem, view->items().front().get());
    EXPECT_EQ(Shown(*view->items()[0]), "Condition");
    EXPECT_EQ(Shown(*view->items()[1]), "Multiple");
    EXPECT_EQ(Shown(*view->items()[2]), "Reviewing");
    EXPECT_EQ(Shown(*view->items()[3]), "Compelete");
    // The cards are made from the template, which must itself stay hidden or it would appear as an
    // extra card.
    EXPECT_FALSE(view->itemTemplate->gameObject().activeSelf());
    // The cards stack down the container in that order.
    EXPECT_GT(platform::ui::RectTransform::Of(*view->items()[0]).position().y,
              platform::ui::RectTransform::Of(*view->items()[1]).position().y);
    EXPECT_EQ(view->cashText->text(), "<sprite=0>12.5");
    EXPECT_EQ(TextOf(view->items()[0]->gameObject(), "Condition/Text_Amount"), "<size=30>R$</size>1");
    EXPECT_EQ(TextOf(view->items()[3]->gameObject(), "Compelete/Text_Amount"), "<size=30>R$</size>0.5");
    EXPECT_EQ(audio->SoundsHeard(), (std::vector<std::string>{"popup", "popup"}));  // the root's and the view's
    EXPECT_EQ(TrackedAs("redeem_ui_show").size(), 1u);

    // The balance follows the change notice while the screen is open.
    game::CurrencyManager::AddCurrency(0, 1);
    // The label is read only after the notice is raised; the balance goes from 12.5 to 13.5.
    game::CurrencyManager::RaiseCurrencyChanged();
    EXPECT_EQ(view->cashText->text(), "<sprite=0>13.5");
}

TEST_F(WithdrawViewTest, AnEmptyListShowsOnlyTheBalanceAndTheAccount) {
    auto module = WithdrawModule();
    module["withdrawList"] = nlohmann::json::array();
    // The module text must be replaced before the screen opens, because the cards are built from
    // it then.
    modules["withdraw"] = module.dump();
    // This flag alone lets the second guide appear on a screen with cards, as the guide test
    // shows. With it set, the missing guide below is due to there being no first card to point at.
    LocalData::SetGuideWithdraw(false);
    WithdrawView* view = OpenScreen();
    // Runs past the moment of the first tick, so ticking with no cards is covered as well.
    Run(1);
    EXPECT_TRUE(view->items().empty());
    EXPECT_EQ(view->firstItem, nullptr);
    EXPECT_FALSE(view->itemTemplate->gameObject().activeSelf());
    EXPECT_EQ(GuideObject(), nullptr);
    EXPECT_TRUE(view->accountFill->gameObject().activeInHierarchy());
    EXPECT_EQ(view->cashText->text(), "<sprite=0>0");
}

TEST_F(WithdrawViewTest, CardsTickOnceASecondOfRealTime) {
    Store(1, WithdrawState::Multiple, 0, 0, 3);  // 30 minutes to go
    WithdrawView* view = OpenScreen();
    auto* time = view->items()[1]->gameObject().Find("Multiple/TMP_Time")->GetComponent<platform::ui::Label>();
    const std::string before = time->text();
    // Stops game time, so a label that still changes can only be following real time.
    engine.SetTimeScale(0);
    Run(0.9);
    EXPECT_EQ(time->text(), before);  // the first tick comes a second after the card was made
    // 0.9 and 0.2 seconds make 1.1 since the opening: past the first tick and well short of the
    // second.
    Run(0.2);
    const std::string first = time->text();
    EXPECT_NE(first, before);
    EXPECT_EQ(first.substr(0, 6), "00:29:");
    Run(1);
    // The seconds follow the six characters of "00:29:"; "00:29:58" gives 58 and the next tick
    // must read "00:29:57". The expected text is built without zero padding, which is enough here
    // because the countdown has only just left 30 minutes and the seconds still have two digits.
    const int seconds = std::stoi(first.substr(6));
    EXPECT_EQ(time->text(), "00:29:" + std::to_string(seconds - 1));
    engine.SetTimeScale(1);
}

TEST_F(WithdrawViewTest, AReviewOlderThanFiveDaysCompletesWhenTheScreenOpens) {
    // The age is in hours: 5 * 24 is the limit of 120 and 1.0 / 3600 adds one second. The item
    // below, at 96 hours, is still inside it.
    Store(2, WithdrawState::Reviewing, 5 * 24 + 1.0 / 3600);  // five days and a second
    Store(3, WithdrawState::Reviewing, 4 * 24);
    WithdrawView* view = OpenScreen();
    EXPECT_EQ(Shown(*view->items()[2]), "Compelete");
    EXPECT_EQ(Manager().GetWithdrawData(2).state, WithdrawState::Compelete);
    EXPECT_EQ(Shown(*view->items()[3]), "Reviewing");
    Run(3);
    EXPECT_EQ(Shown(*view->items()[3]), "Reviewing");  // only an opening checks
    EXPECT_EQ(Manager().GetWithdrawData(3).state, WithdrawState::Reviewing);

    // The notice comes 5 to 7 s after the completion, even with the screen closed.
    view->Close();
    // Three seconds have already run since the opening, so this reaches about 4.5, before the
    // earliest notice at 5. The next three reach about 7.5, past the latest at 7.
    Run(1.5);
    EXPECT_TRUE(topToasts.empty());
    Run(3);
    ASSERT_EQ(topToasts.size(), 1u);
    EXPECT_EQ(topToasts[0].title, "Withdrawal successful");
    EXPECT_EQ(topToasts[0].seconds, 5);
}

TEST_F(WithdrawViewTest, TheSecondGuideShowsOnceOnTheFirstCard) {
    // Not while the first guide is still to come.
    WithdrawView* view = OpenScreen();
    EXPECT_EQ(GuideObject(), nullptr);
    view->Close();
    Frame();

    // Clearing this flag marks the first guide as done, which is what the second one waits for.
    LocalData::SetGuideWithdraw(false);
    view = OpenScreen();
    GameObject* guide = GuideObject();
    ASSERT_NE(guide, nullptr);
    // The flag is cleared as soon as the guide shows, not when the player taps it, so a screen
    // closed early still counts as shown.
    EXPECT_FALSE(LocalData::GetGuideWithdraw1());
    EXPECT_EQ(TrackedAs("guide_redeem1_click").size(), 1u);
    auto* condition = view->firstItem->ConditionState_Condition;
    auto* controller = guide->Find("Image_GuideMask")->GetComponent<framework::GuideController>();
    // Compares addresses: the mask must point at this very panel of the first card, not at one
    // that merely lies in the same place.
    EXPECT_EQ(controller->target(), &platform::ui::RectTransform::Of(*condition));
    EXPECT_FALSE(guide->Find("Image_Finger")->activeSelf());
    EXPECT_FALSE(guide->Find("TMP_Dialog")->activeSelf());

    // The close button lies under the mask; the card takes the tap and the guide goes.
    auto tap = [&](platform::Vector3 world) {
        auto& events = platform::ui::EventSystem::Of(engine);
        platform::Vector2 s = reward->gameObject().GetComponent<platform::ui::Canvas>()->WorldToScreen(world);
        // WorldToScreen measures y from the bottom edge, pointer events from the top, hence the
        // flip: a point 100 above the bottom is sent as kHeight - 100. Without it the taps would
        // land mirrored.
        const platform::render::Vec2 at{s.x, static_cast<float>(kHeight) - s.y};
        events.Process(platform::render::InputEvent::Pointer(platform::render::InputEvent::Type::PointerDown, at));
        events.Process(platform::render::InputEvent::Pointer(platform::render::InputEvent::Type::PointerUp, at));
    };
    tap(platform::ui::RectTransform::Of(*view->closeButton).position());
    EXPECT_FALSE(view->closed());
    // The tap below destroys the guide and leaves the raw pointer dangling. The handle turns false
    // once its object is gone, so it can still be asked.
    platform::Handle<GameObject> alive(guide);
    tap(platform::ui::RectTransform::Of(*condition).position());
    EXPECT_EQ(TrackedAs("redeem_level_click").size(), 1u);
    ASSERT_NE(Await<FillAccountView>(), nullptr);  // no account yet
    EXPECT_FALSE(alive);
    Find<FillAccountView>()->Close();
    view->Close();
    Frame();

    OpenScreen();
    EXPECT_EQ(GuideObject(), nullptr);
    EXPECT_EQ(TrackedAs("guide_redeem1_click").size(), 1u);

    // Nor once the verification code has been passed.
    LocalData::SetGuideWithdraw1(true);
    Manager().SetIsVerificationCode(true);
    Find<WithdrawView>()->Close();
    Frame();
    OpenScreen();
    EXPECT_EQ(GuideObject(), nullptr);
}

TEST_F(WithdrawViewTest, ClosingAfterAConfirmedWheelItemOpensTheWheelOnce) {
    // With an account entered and the verification code passed, the click leads to the confirm
    // view. Without an account it would open the fill view, as in the guide test.
    Enter(framework::AccountType::PagBank, "12345");
    Manager().SetIsVerificationCode(true);
    SetBalance(3);
    WithdrawView* view = OpenScreen();
    view->items()[0]->ConditionState_Condition->OnClick();
    auto* confirm = Await<ConfirmAccountView>();
    ASSERT_NE(confirm, nullptr);
    Press(confirm->submitButton);
    // The flag is static and so outlives the view. Confirming sets it and closing uses it up; if
    // closing left it set, the second closing below would open the wheel again.
    EXPECT_TRUE(WithdrawView::ShowWheelView);
    Press(view->closeButton);
    EXPECT_FALSE(WithdrawView::ShowWheelView);
    ASSERT_NE(Await<WheelView>(), nullptr);
    Find<WheelView>()->Close();
    Frame();

    view = OpenScreen();
    view->Close();
    // Leaves time for a wheel to open, so that finding none means something.
    Run(0.2);
    EXPECT_EQ(Find<WheelView>(), nullptr);
}

TEST_F(WithdrawViewTest, TheFireworksStayOnceShown) {
    WithdrawView* view = OpenScreen();
    EXPECT_FALSE(view->fireworks->activeSelf());
    framework::EventBus::TriggerEvent<>(framework::GameEventId::ShowFireworks);
    EXPECT_TRUE(view->fireworks->activeSelf());
    // Three seconds with no further event would reveal a timer that hides them again.
    Run(3);
    EXPECT_TRUE(view->fireworks->activeSelf());
    // A closed screen hears the event no more.
    view->Close();
    Frame();
    EXPECT_NO_THROW(framework::EventBus::TriggerEvent<>(framework::GameEventId::ShowFireworks));
    // The currency notice is the other event the screen listens to; it too must not reach a view
    // that has closed.
    game::CurrencyManager::RaiseCurrencyChanged();
}

}  // namespace
}  // namespace rewards::testing_withdraw
