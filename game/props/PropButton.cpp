/*
 * Decides what a press on a prop button does from the count kept in LocalData: with some left the
 * prop runs through GameScene, with none left a rewarded video is offered. Init binds the views
 * before it paints them, and CheckUseable repaints them after each change of the count made here.
 * The click and reward callbacks can run much later, so they reach the button through a Handle and
 * do nothing once it is gone.
 */
#include "game/props/PropButton.h"

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/LocalizedTexts.h"
#include "framework/ui/PrefabBinder.h"
#include "game/core/GameHost.h"
#include "game/economy/AdHelper.h"
#include "game/input/Raycast.h"
#include "game/scene/GameScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"

namespace game {

using framework::LocalData;
using framework::PropType;

// The event and placement are fixed, while the grant is read from the configuration at each call.
// A type outside the three cases gets empty names and a grant of 0.
PropButton::Traits PropButton::TraitsOf(PropType type) {
    const auto& config = framework::GameConfigs::gameCommon.propConfig;
    switch (type) {
        case PropType::Back: return {framework::AnalyticsEvents::game_props_return, "prop_back_video", config.backAdTime};
        case PropType::Remove:
            return {framework::AnalyticsEvents::game_props_clean, "prop_remove_video", config.removeAdTime};
        case PropType::Shuffle:
            return {framework::AnalyticsEvents::game_props_refresh, "prop_shuffle_video", config.shuffleAdTime};
    }
    return {"", "", 0};
}

void PropButton::Init() {
    BindViews();
    CheckUseable();
}

void PropButton::BindViews() {
    if (bound_) return;
    // Set before the lookup, so a missing binder is logged once and not searched for again. The
    // view pointers then stay null, which is why CheckUseable tests each of them.
    bound_ = true;
    binder = gameObject().GetComponent<framework::PrefabBinder>();
    if (!binder) {
        platform::Log::Error("PropButton " + gameObject().name() + " has no PrefabBinder");
        return;
    }
    binder->Init();
    countBadge = binder->GetObj<platform::GameObject>("GameObj_Image_Count");
    adBadge = binder->GetObj<platform::GameObject>("GameObj_Image_Ad");
    countText = binder->GetObj<platform::ui::RichText>("TMP_Count");
    button = binder->SetButton<platform::ui::Button>("Btn", [self = platform::Handle<PropButton>(this)] {
        if (PropButton* b = self.get()) b->OnPropClick();
    });
}

// Repaints and answers in one step. With 0 left in reward mode the ad badge replaces the count
// badge and the result is false; outside reward mode both badges are hidden.
bool PropButton::CheckUseable() {
    const int n = LocalData::GetPropCount(propType);
    if (countBadge) countBadge->SetActive(n > 0);
    if (adBadge) adBadge->SetActive(n <= 0 && GameHost::Current().IsRewardMode());
    if (countText) countText->SetText(std::to_string(n));
    return n > 0;
}

void PropButton::OnPropClick() {
    const Traits traits = TraitsOf(propType);
    // The video branch comes before the canClick test, so a block on the board stops props from
    // running but not the offer of a refill.
    if (!CheckUseable()) {
        WatchAdForProp(traits.videoScene, traits.grantedPerVideo);
        return;
    }
    if (!Raycast::canClick) return;
    // Counted before the prop runs, so a refused prop is counted too.
    GameHost::Current().Track(traits.event, LocalData::GetLevel());
    // The charge follows success: with 3 left, a prop that worked leaves 2 and a refused one
    // leaves 3.
    if (!Run()) return;
    LocalData::AddPropCount(propType, -1);
    CheckUseable();
}

bool PropButton::Run() {
    GameScene* scene = GameScene::Instance();
    // Without a scene the prop counts as refused, so OnPropClick charges nothing.
    if (!scene) return false;
    switch (propType) {
        case PropType::Back: return scene->Back();
        case PropType::Remove: return scene->Remove();
        case PropType::Shuffle: return scene->Shuffle();
    }
    return false;
}

void PropButton::WatchAdForProp(const std::string& scene, int count) {
    if (!GameHost::Current().IsRewardMode()) return;
    AdHelper::ShowVideo(
        scene,
        [self = platform::Handle<PropButton>(this), count] {
            PropButton* b = self.get();
            if (!b) return;
            // The grant was captured when the video was requested, while the prop type is read
            // from the button as the reward arrives.
            LocalData::AddPropCount(b->propType, count);
            b->CheckUseable();
        },
        [] { GameHost::Current().ShowToast(framework::LocalizedTexts::Toast::LoadAdFail(), 1.0f); });
}

}  // namespace game
