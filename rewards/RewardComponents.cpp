/*
 * Teaches a component registry how to fill the reward mode's views and components from JSON
 * templates. Types with references or numbers to read here pass a reader for them. The two bubble
 * kinds share one reader and their two views another, since those fields sit in the base classes.
 * References are resolved through the template context, and one that yields nothing leaves the
 * field as it was.
 */
#include "rewards/RewardComponents.h"

#include "framework/ui/QvView.h"
#include "platform/ui/UiComponents.h"
#include "rewards/bubbles/FloatBubble.h"
#include "rewards/bubbles/FloatBubbleView.h"
#include "rewards/bubbles/H5Entrance.h"
#include "rewards/bubbles/H5FloatBubble.h"
#include "rewards/bubbles/H5FloatBubbleView.h"
#include "rewards/claim/CollectCashChessView.h"
#include "rewards/claim/CollectCashView.h"
#include "rewards/claim/CollectChestView.h"
#include "rewards/claim/WinView.h"
#include "rewards/currency/CurrencyToast.h"
#include "rewards/wheel/WheelItem.h"
#include "rewards/wheel/WheelView.h"

namespace rewards {

using nlohmann::json;
using platform::GameObject;
using platform::TemplateContext;
using platform::ui::TemplateRef;

namespace {

// Takes the base type, so FloatBubble and H5FloatBubble read the same keys. An unresolved
// reference is skipped rather than stored, which keeps a null from overwriting a handle set
// earlier.
void ReadBubble(FloatBubbleBase& b, const json& j, TemplateContext& ctx) {
    if (auto* o = TemplateRef<GameObject>(j, "Image_AdIcon", ctx)) b.Image_AdIcon = o;
    if (auto* i = TemplateRef<platform::ui::Image>(j, "Image_RewardIcon", ctx))
        b.Image_RewardIcon = i;
    if (auto* t = TemplateRef<platform::ui::RichText>(j, "Text_RewardAmount", ctx))
        b.Text_RewardAmount = t;
    // A missing key falls back to the field's present value: with only maxX 300 given, a fresh
    // bubble gets minX 0 and maxX 300. A key holding text instead of a number makes the JSON
    // library throw.
    b.minX = j.value("minX", b.minX);
    b.minY = j.value("minY", b.minY);
    b.maxX = j.value("maxX", b.maxX);
    b.maxY = j.value("maxY", b.maxY);
}

// The handle lives in BubbleView, which copies this object for new bubbles and logs an error at
// spawn time if it stayed empty.
void ReadBubbleView(BubbleView& v, const json& j, TemplateContext& ctx) {
    if (auto* o = TemplateRef<GameObject>(j, "bubbleTemplate", ctx)) v.bubbleTemplate = o;
}

}  // namespace

void RegisterRewardComponents(platform::ComponentRegistry& r) {
    framework::RegisterView<WinView>(r);
    framework::RegisterView<CollectCashChessView>(r);
    framework::RegisterView<CollectChestView>(r);
    framework::RegisterView<CollectCashView>(r);
    framework::RegisterView<WheelView>(r);
    framework::RegisterView<FloatBubbleView>(
        r,
        [](FloatBubbleView& v, const json& j, TemplateContext& ctx) { ReadBubbleView(v, j, ctx); });
    framework::RegisterView<H5FloatBubbleView>(
        r, [](H5FloatBubbleView& v, const json& j, TemplateContext& ctx) {
            ReadBubbleView(v, j, ctx);
        });

    r.Register<WheelItem>("WheelItem");
    r.Register<FloatBubble>("FloatBubble", [](FloatBubble& b, const json& j, TemplateContext& ctx) {
        ReadBubble(b, j, ctx);
    });
    r.Register<H5FloatBubble>("H5FloatBubble", [](H5FloatBubble& b, const json& j,
                                                  TemplateContext& ctx) { ReadBubble(b, j, ctx); });
    r.Register<CurrencyToast>("CurrencyToast",
                              [](CurrencyToast& c, const json& j, TemplateContext& ctx) {
                                  if (auto* o = TemplateRef<GameObject>(j, "coinTemplate", ctx))
                                      c.coinTemplate = o;
                              });
    // H5Entrance tests these handles before use, so one may stay empty; without btn, though, there
    // is nothing to tap and GrantReward pays nothing.
    r.Register<H5Entrance>("H5Entrance", [](H5Entrance& e, const json& j, TemplateContext& ctx) {
        if (auto* a = TemplateRef<platform::ui::Animator>(j, "Animator_Button_NMEnter", ctx))
            e.Animator_Button_NMEnter = a;
        if (auto* b = TemplateRef<platform::ui::Button>(j, "btn", ctx)) e.btn = b;
        if (auto* t = TemplateRef<platform::ui::RichText>(j, "TMP_NMReward", ctx))
            e.TMP_NMReward = t;
    });
}

}  // namespace rewards
