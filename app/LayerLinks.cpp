/*
 * Connects layers at run time by storing functions of one layer in static hooks of another, so
 * that neither has to include the other. LinkLayers fills seven hooks and UnlinkLayers empties the
 * same seven; nothing is kept here, as the state lives in the hooked classes. Most hooks take a
 * plain function or a small lambda that finds a component on the object it is handed, while the
 * tap source also returns the means to end its subscription.
 */
#include "app/LayerLinks.h"

#include "ads/Ad.h"
#include "framework/guide/GuideMask.h"
#include "framework/guide/UIGuide.h"
#include "framework/ui/GameUIRoot.h"
#include "game/input/Raycast.h"
#include "game/startup/Main.h"
#include "game/views/GameView.h"
#include "game/views/TopToastView.h"
#include "game/views/WelcomeView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "rewards/currency/CurrencyToast.h"
#include "rewards/wheel/WheelView.h"
#include "rewards/withdraw/PictureBroadcast.h"
#include "rewards/withdraw/TopToastHost.h"

namespace app {

namespace {

// The cash-out guide: a rectangle over the button with the finger below it, closed by
// a click of the button.
void ShowCashOutGuide(platform::ui::RectTransform& parent, platform::ui::Button& button) {
    framework::UIGuideData data;
    // Without a UI root the canvas field keeps its default and the guide is still requested.
    if (auto* root = framework::GameUIRoot::Instance())
        data.canvas = root->gameObject().GetComponent<platform::ui::Canvas>();
    data.showMask = true;
    data.maskShape = framework::GuideShape::Rect;
    data.showFinger = true;
    data.fingerOffset = platform::Vector3(0, -50, 0);
    data.finishAction = framework::GuideFinishAction::ButtonClick;
    framework::UIGuide::ShowGuide(parent, platform::ui::RectTransform::Of(button.gameObject()), std::move(data));
}

}  // namespace

void LinkLayers() {
    game::Main::openMediationDebugger = &ads::Ad::ShowMaxMediationDebugger;
    game::Main::offerUnpaidPrizes = &rewards::WheelView::OfferDrawnPrize;
    // A bar without the component is left as it is, so the view can call this on any object.
    game::GameView::initCurrencyBar = [](platform::GameObject& bar) {
        if (auto* currency = bar.GetComponent<rewards::CurrencyToast>()) currency->Init();
    };
    game::WelcomeView::initBroadcast = [](platform::GameObject& strip) {
        if (auto* broadcast = strip.GetComponent<rewards::PictureBroadcast>()) broadcast->Init();
    };
    rewards::TopToastHost::Install(&game::TopToastView::Show);
    rewards::CurrencyToast::showGuide = &ShowCashOutGuide;
    // GuideMask passes in its handler and gets back a function that ends the subscription when
    // called.
    framework::GuideMask::SetTapSource([](framework::GuideMask::TapHandler handler) -> std::function<void()> {
        platform::Delegate<platform::Vector3> follower(std::move(handler));
        game::Raycast::RayCastEvent.Add(follower);
        // The closure holds a copy of the delegate that was added, so Remove is given that one and
        // not a fresh wrapper around the handler.
        return [follower] { game::Raycast::RayCastEvent.Remove(follower); };
    });
}

// A hook added to LinkLayers needs its reset here too, or it would keep pointing into the other
// layer.
void UnlinkLayers() {
    game::Main::openMediationDebugger = nullptr;
    game::Main::offerUnpaidPrizes = nullptr;
    game::GameView::initCurrencyBar = nullptr;
    game::WelcomeView::initBroadcast = nullptr;
    rewards::TopToastHost::Install(nullptr);
    rewards::CurrencyToast::showGuide = nullptr;
    framework::GuideMask::SetTapSource(nullptr);
}

}  // namespace app
