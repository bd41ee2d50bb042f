// The view roots: depths, serial ids, the one-at-a-time queue, the template
// cache, the count notices, the reward root's sound, and the failures.

#include "platform/assets/Templates.h"
#include "platform/core/Log.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RichText.h"
#include "tests/framework/ui/ViewFixture.h"

namespace framework::testing_views {
namespace {

using platform::LogCapture;
using platform::LogLevel;

using ViewRootTest = ViewFixture;

// A new view's depth is one above the highest in use, or above m_baseSortOrder when none is, so a
// gap lower down stays empty.
TEST_F(ViewRootTest, DepthsClimbFromTheBaseAndOnlyTheHighestIsReused) {
    game->m_baseSortOrder = 100;
    CachedView* a = Open<CachedView>(*game);
    CachedView* b = Open<CachedView>(*game);
    CachedView* c = Open<CachedView>(*game);
    EXPECT_EQ(a->Depth(), 101);
    EXPECT_EQ(b->Depth(), 102);
    EXPECT_EQ(c->Depth(), 103);
    EXPECT_EQ(c->canvas()->sortingOrder(), 103);
    EXPECT_TRUE(c->canvas()->overrideSorting());

    // Closing the topmost view frees 103 and the highest in use drops to 102, so the next view
    // gets 103 again.
    c->Close();
    EXPECT_EQ(Open<CachedView>(*game)->Depth(), 103);

    // Closing 102 while 103 is open leaves a gap: the next depth is 103 + 1 = 104.
    b->Close();
    CachedView* e = Open<CachedView>(*game);
    EXPECT_EQ(e->Depth(), 104);
    EXPECT_EQ(game->UsedDepths(), (std::set<int>{101, 103, 104}));

    // A fixed order takes no depth from the others.
    CachedView* loading = nullptr;
    // The fixed order is added to the base, 100 + 10000 = 10100, and stays out of UsedDepths, so
    // the next ordinary view gets 105 and not 10101. The template is cached by now, so the
    // callback runs before AddView returns.
    game->AddView<CachedView>(10000, [&](CachedView* v) { loading = v; });
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->Depth(), 10100);
    EXPECT_EQ(Open<CachedView>(*game)->Depth(), 105);
    loading->Close();
    EXPECT_EQ(game->UsedDepths(), (std::set<int>{101, 103, 104, 105}));
}

TEST_F(ViewRootTest, SerialIdsStartAtOneQueuedOnRequestPlainOnShowing) {
    std::vector<std::uint32_t> ids;
    reward->AddView<DialogView>(
        [&](DialogView* v) { ids.push_back(v->SerialId()); });  // loads first
    // Queued requests take serials 1 and 2 right here, while the plain view asked for earlier gets
    // 3 when its template arrives. QueueBView stays out of ids because QueueAView is still open.
    reward->AddQueueView<QueueAView>([&](IView* v) { ids.push_back(v->SerialId()); });
    reward->AddQueueView<QueueBView>([&](IView* v) { ids.push_back(v->SerialId()); });
    EXPECT_TRUE(ids.empty());
    Frame();
    // The plain view was made after both queued requests had taken theirs.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{3, 1}));
    EXPECT_EQ(reward->SerialCounter(), 3u);
}

TEST_F(ViewRootTest, ThreeQueuedViewsShowOneAtATime) {
    std::vector<IView*> shown;
    auto onShow = [&](IView* v) { shown.push_back(v); };
    reward->AddQueueView<QueueAView>(onShow);
    reward->AddQueueView<QueueBView>(onShow);
    reward->AddQueueView<QueueCView>(onShow);
    Frame();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->AddressName(), "QueueAView");
    EXPECT_EQ(reward->ChildrenCount(), 1);
    // The view on show stays at the head of the queue until it closes, so one open and two waiting
    // make 3.
    EXPECT_EQ(reward->QueueLength(), 3u);

    // A plain view does not wait for the queue and opens above it.
    CachedView* plain = Open<CachedView>(*reward);
    EXPECT_GT(plain->Depth(), shown[0]->Depth());

    // Closing takes the head off the queue. The frame is for the next view's template, which has
    // not been loaded before.
    shown[0]->Close();
    Frame();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->AddressName(), "QueueBView");
    EXPECT_EQ(reward->QueueLength(), 2u);
    shown[1]->Close();
    Frame();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2]->AddressName(), "QueueCView");
    shown[2]->Close();
    Frame();
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(reward->QueueLength(), 0u);
    EXPECT_EQ(reward->ChildrenCount(), 1);  // the plain view
}

TEST_F(ViewRootTest, ATemplateIsReleasedWhenAViewThatDoesNotCacheItCloses) {
    DialogView* dialog = Open<DialogView>(*game);
    EXPECT_TRUE(game->TemplateCached("DialogView"));
    // The one hold is the root's cache entry. Closing a view that does not cache gives it back at
    // once, with no frame between.
    EXPECT_EQ(store.HoldCount("DialogView"), 1);
    dialog->Close();
    EXPECT_FALSE(game->TemplateCached("DialogView"));
    EXPECT_EQ(store.HoldCount("DialogView"), 0);
    // The next opening loads it again: nothing before the frame.
    bool shown = false;
    game->AddView<DialogView>([&](DialogView*) { shown = true; });
    EXPECT_FALSE(shown);
    Frame();
    EXPECT_TRUE(shown);

    // A cached template stays, and the next opening is immediate.
    Open<CachedView>(*game)->Close();
    EXPECT_TRUE(game->TemplateCached("CachedView"));
    EXPECT_EQ(store.HoldCount("CachedView"), 1);
    // The strings record call order: the state handler hears value 0, then the opener gets the
    // view, both before AddView returns. The depth is 2 because the reopened DialogView still
    // holds 1 and the CachedView closed above gave 2 back.
    std::vector<std::string> order;
    game->AddView<CachedView>(
        [&](CachedView* v) { order.push_back("shown at depth " + std::to_string(v->Depth())); },
        [&](ViewState s) { order.push_back("state " + std::to_string(static_cast<int>(s))); });
    order.push_back("returned");
    EXPECT_EQ(order, (std::vector<std::string>{"state 0", "shown at depth 2", "returned"}));
}

TEST_F(ViewRootTest, AViewStaysWholeWhenItsTemplateIsReleasedUnderIt) {
    DialogView* first = nullptr;
    DialogView* second = nullptr;
    // Both requests load at once; the cache keeps one load and gives the other back.
    game->AddView<DialogView>([&](DialogView* v) { first = v; });
    game->AddView<DialogView>([&](DialogView* v) { second = v; });
    Frame();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(store.HoldCount("DialogView"), 1);

    first->Close();
    Frame();
    EXPECT_EQ(store.HoldCount("DialogView"), 0);
    EXPECT_FALSE(game->TemplateCached("DialogView"));

    // The open view still works: its widgets, and copies of its parts.
    int clicks = 0;
    auto* button = second->gameObject().Find("Button_Close")->GetComponent<platform::ui::Button>();
    button->onClick.AddListener([&] { ++clicks; });
    button->Press();
    EXPECT_EQ(clicks, 1);
    platform::GameObject* copy =
        platform::Templates::Copy(*second->gameObject().Find("TMP_Title"), &second->gameObject());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<platform::ui::RichText>()->text(), "DialogView");
    second->Close();
    Frame();
    EXPECT_EQ(game->ChildrenCount(), 0);
}

// The sound belongs to the request, not to the showing: QueueBView counts though it is still
// waiting, while the game and toast roots add nothing, which leaves three.
TEST_F(ViewRootTest, TheRewardRootPlaysPopupOnEveryRequest) {
    reward->AddQueueView<QueueAView>();
    reward->AddQueueView<QueueBView>();  // only waits
    reward->AddView<DialogView>();
    game->AddView<DialogView>();
    toast->AddView<DialogView>();
    Frame();
    EXPECT_EQ(audio->SoundsHeard(), (std::vector<std::string>{"popup", "popup", "popup"}));
    EXPECT_EQ(audio->Requests().front().kind, platform::media::ClipKind::Sound);
}

TEST_F(ViewRootTest, EveryOpeningAndClosingIsAnnouncedOncePerHandler) {
    struct Listener {
        std::vector<std::pair<std::string, int>> heard;
        void OnCount(const std::string& root, int count) { heard.emplace_back(root, count); }
    } listener;
    auto handler = ViewCountNotifier::Handler::Bind(&listener, &Listener::OnCount);
    // The same bound handler is subscribed twice on purpose; each change must still reach it once.
    ViewCountNotifier::SubscribeChildrenCountChanged(handler);
    ViewCountNotifier::SubscribeChildrenCountChanged(handler);
    CachedView* a = Open<CachedView>(*reward);
    Open<CachedView>(*game);
    a->Close();
    using Heard = std::vector<std::pair<std::string, int>>;
    // The count sent is the one after the change, kept per root: the game root's view does not
    // raise the reward root's 1, and closing brings that to 0.
    EXPECT_EQ(listener.heard, (Heard{{"RewardUIRoot", 1}, {"GameUIRoot", 1}, {"RewardUIRoot", 0}}));

    // The queued path shows before it announces; the plain path the other way round.
    listener.heard.clear();
    std::vector<std::string> order;
    // CachedView is already cached on this root, so it shows inside AddView, after its own notice,
    // and sees 1. QueueAView loads in the frame and shows before its notice, so it also sees 1.
    // With both orders swapped the entries would read 0 and 2.
    reward->AddQueueView<QueueAView>(
        [&](IView*) { order.push_back("shown " + std::to_string(listener.heard.size())); });
    reward->AddView<CachedView>(
        [&](CachedView*) { order.push_back("shown " + std::to_string(listener.heard.size())); });
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"shown 1", "shown 1"}));
}

TEST_F(ViewRootTest, CloseActsOnceWhetherCalledTwiceOrByTheClosingAnimationAfterwards) {
    std::vector<ViewState> states;
    int announcements = 0;
    ViewCountNotifier::SubscribeChildrenCountChanged(
        [&](const std::string&, int) { ++announcements; });
    DialogView* view = Open<DialogView>(*reward, &states);
    platform::Handle<platform::GameObject> object(&view->gameObject());
    view->Close();
    view->Close();
    // The object outlasts Close until the frame ends, so its animator can still be reached and
    // triggered here.
    view->gameObject().GetComponent<platform::ui::Animator>()->SetTrigger("close");
    engine.StepSeconds(0.1, 1.0 / 45);  // the frame ends: the view is gone
    EXPECT_EQ(states, (std::vector<ViewState>{ViewState::ShowSuccess, ViewState::Destroy}));
    EXPECT_EQ(announcements, 2);
    EXPECT_FALSE(object);
    EXPECT_EQ(reward->ChildrenCount(), 0);
}

TEST_F(ViewRootTest, TheClosingAnimationClosesTheViewAtItsEnd) {
    std::vector<ViewState> states;
    DialogView* view = Open<DialogView>(*game, &states);
    view->gameObject().GetComponent<platform::ui::Animator>()->SetTrigger("close");
    // The clip's event sits at 0.2 seconds: after 0.1 the view is still open, and 0.1 + 0.15 =
    // 0.25 is past it.
    engine.StepSeconds(0.1, 0.05);
    EXPECT_EQ(game->ChildrenCount(), 1);
    engine.StepSeconds(0.15, 0.05);
    EXPECT_EQ(game->ChildrenCount(), 0);
    EXPECT_EQ(states.back(), ViewState::Destroy);
}

TEST_F(ViewRootTest, AFailedLoadIsLoggedAndChangesNothing) {
    std::vector<ViewState> states;
    bool shown = false;
    int announcements = 0;
    ViewCountNotifier::SubscribeChildrenCountChanged(
        [&](const std::string&, int) { ++announcements; });
    LogCapture log;
    game->AddView<MissingView>([&](MissingView*) { shown = true; }, Record(states));
    Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Asset for MissingView failed to load."));
    EXPECT_FALSE(shown);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(game->ChildrenCount(), 0);
    // A plain view takes its serial, depth and cache entry only once its template has loaded, so a
    // failed request leaves no gap and the next view gets serial 1.
    EXPECT_EQ(game->SerialCounter(), 0u);
    EXPECT_TRUE(game->UsedDepths().empty());
    EXPECT_FALSE(game->TemplateCached("MissingView"));
    EXPECT_EQ(Open<CachedView>(*game)->SerialId(), 1u);
}

TEST_F(ViewRootTest, AQueueHeadThatFailsToLoadIsDroppedAndTheNextShows) {
    std::vector<std::string> shown;
    auto onShow = [&](IView* v) { shown.push_back(v->AddressName()); };
    LogCapture log;
    reward->AddQueueView<MissingView>(onShow);
    reward->AddQueueView<QueueBView>(onShow);
    reward->AddQueueView<QueueCView>(onShow);
    Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Asset for MissingView failed to load."));
    // A queued request has its serial before it loads, so even a dropped one has a number to
    // report.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Queued view MissingView (serial 1) dropped"));
    // A second frame gives the next head time to load. QueueBView on show and QueueCView waiting
    // then make the length 2.
    Frame();
    EXPECT_EQ(shown, (std::vector<std::string>{"QueueBView"}));
    EXPECT_EQ(reward->QueueLength(), 2u);
}

TEST_F(ViewRootTest, DelaysRunOnceAndStopWithTheirOwner) {
    int rootRuns = 0, viewRuns = 0;
    game->InvokeDelay(0.5f, [&] { ++rootRuns; });
    DialogView* view = Open<DialogView>(*game);
    view->InvokeDelayRealtime(0.5f, [&] { ++viewRuns; });
    EXPECT_FALSE(game->InvokeDelay(0.1f, nullptr).IsRunning());
    engine.SetTimeScale(0);
    // 0.6 seconds pass the 0.5 second mark in real time only, so the view's realtime delay fires
    // and the root's game-time delay does not.
    engine.StepSeconds(0.6);
    EXPECT_EQ(rootRuns, 0);  // game time stands still
    EXPECT_EQ(viewRuns, 1);
    engine.SetTimeScale(1);
    // This delay belongs to the view and dies with it: viewRuns stays at 1 through the next 0.6
    // seconds, while the root's delay completes.
    view->InvokeDelay(0.2f, [&] { ++viewRuns; });
    view->Close();
    engine.StepSeconds(0.6);
    EXPECT_EQ(rootRuns, 1);
    EXPECT_EQ(viewRuns, 1);
}

TEST_F(ViewRootTest, ALoadThatOutlivesItsRootGivesTheTemplateBack) {
    game->AddView<DialogView>();
    // The load is still pending when the root goes. Once it ends there is no root left to cache
    // the template, so its hold has to be returned.
    engine.DestroyImmediate(&game->gameObject());
    Frame();
    EXPECT_EQ(store.HoldCount("DialogView"), 0);
}

TEST_F(ViewRootTest, RootsRegisterTheirInstanceAndViewsLiveUnderThem) {
    EXPECT_EQ(GameUIRoot::Instance(), game);
    EXPECT_EQ(RewardUIRoot::Instance(), reward);
    EXPECT_EQ(ToastUIRoot::Instance(), toast);
    DialogView* view = Open<DialogView>(*toast);
    EXPECT_EQ(view->gameObject().parent(), &toast->gameObject());
    EXPECT_EQ(view->Root(), toast);
    EXPECT_EQ(view->Depth(), ToastUIRoot::kDefaultBaseSortOrder + 1);
    // Opened by name, as code that knows only the address does.
    IView* named = nullptr;
    // Only the address is given, so the opener gets an IView rather than the concrete type. The
    // null stands for no state handler.
    toast->AddViewNamed(
        "DialogView", [&](IView* v) { named = v; }, nullptr);
    Frame();
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->AddressName(), "DialogView");
}

}  // namespace
}  // namespace framework::testing_views
