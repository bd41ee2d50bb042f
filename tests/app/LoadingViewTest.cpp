// The loading loop on its own: a tip and a bar filled in one second, cycle after cycle,
// until the start-up says it is done; the view closes at the end of that cycle.

#include <gtest/gtest.h>

#include "app/ComponentReaders.h"
#include "framework/text/LocalizedTexts.h"
#include "platform/assets/ComponentRegistry.h"
#include "framework/ui/GameUIRoot.h"
#include "game/views/LoadingView.h"
#include "platform/core/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace app_test {
namespace {

using game::LoadingView;

class LoadingLoop : public ::testing::Test {
protected:
    LoadingLoop() {
        platform::Screen::SetSize(720, 1280);
        app::RegisterTemplateComponents(platform::ComponentRegistry::Global());
        platform::GameObject* o = engine.CreateObject("GameUIRoot");
        o->AddComponent<platform::ui::Canvas>();
        root = o->AddComponent<framework::GameUIRoot>();
        engine.Step(kStep);
        root->AddView<LoadingView>(10000, [this](LoadingView* v) { view = v; });
        while (!view) engine.Step(kStep);
        engine.Step(kStep);  // its Start
    }
    // Runs `seconds` of frames, writing down every change of the tip shown.
    void Run(double seconds) {
        for (double t = 0; t < seconds && view; t += kStep) {
            engine.Step(kStep);
            if (!view.get()) break;
            if (tips.empty() || tips.back() != view->shownTip()) tips.push_back(view->shownTip());
        }
    }
    // Until the view has gone; the seconds that took.
    double RunUntilClosed() {
        double t = 0;
        while (view.get() && t < 5) engine.Step(kStep), t += kStep;
        return t;
    }

    static constexpr double kStep = 1.0 / 45.0;
    platform::Engine engine;
    framework::GameUIRoot* root = nullptr;
    platform::Handle<LoadingView> view;
    std::vector<std::string> tips;
};

TEST_F(LoadingLoop, AStartUpOfThreeAndAHalfSecondsShowsFourCyclesWithTheFirstFourTips) {
    using T = framework::LocalizedTexts::LoadingUI;
    EXPECT_FALSE(LoadingView::LoadingCompeleted);
    ASSERT_EQ(view->loadingTips.size(), 10u);
    auto* fill = view->gameObject().Find("Bar/Image_Fill")->GetComponent<platform::ui::Image>();
    Run(0.3);
    // The bar fills toward 3 or 4 in a second: full well before the second ends.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
    Run(3.2);
    LoadingView::LoadingCompeleted = true;
    const double closedAfter = RunUntilClosed();
    EXPECT_EQ(tips, (std::vector<std::string>{T::LoadingTip1(), T::LoadingTip2(), T::LoadingTip3(), T::LoadingTip4()}));
    // It closes at the end of the cycle running when loading completed (the fourth).
    EXPECT_GT(closedAfter, 0.4);
    EXPECT_LT(closedAfter, 0.6);
    LoadingView::LoadingCompeleted = false;
}

TEST_F(LoadingLoop, ALongStartUpEndsOnTheTenthTipShownAgainAndAgain) {
    Run(15);
    ASSERT_EQ(tips.size(), 10u);
    EXPECT_EQ(tips.back(), framework::LocalizedTexts::LoadingUI::LoadingTip10());
    EXPECT_EQ(view->cycles(), 15);
    EXPECT_EQ(view->shownTip(), tips.back());
    LoadingView::LoadingCompeleted = true;
    EXPECT_LT(RunUntilClosed(), 1.05);
    LoadingView::LoadingCompeleted = false;
}

}  // namespace
}  // namespace app_test
