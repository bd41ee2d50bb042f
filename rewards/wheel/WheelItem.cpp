/*
 * Fills one wheel sector from its configuration entry and turns a prize value into an opened cash
 * claim. Settle passes the sector's own value to OpenClaim, which is static so that a prize can
 * also be offered without a wheel on screen.
 */
#include "rewards/wheel/WheelItem.h"

#include <string>

#include "framework/text/AnalyticsEvents.h"
#include "framework/ui/RewardUIRoot.h"
#include "platform/core/Log.h"
#include "rewards/claim/CollectCashView.h"
#include "sdk/analytics/Analytics.h"

namespace rewards {

void WheelItem::BindViews() {
    // Init may run again with another entry; the widgets are fetched once.
    if (binder_) return;
    binder_ = gameObject().GetComponent<framework::PrefabBinder>();
    if (!binder_) {
        platform::Log::Error("WheelItem: no PrefabBinder on " + gameObject().name());
        return;
    }
    binder_->Init();
    icon_ = binder_->GetObj<platform::ui::Image>("Image_Icon");
    valueText_ = binder_->GetObj<platform::ui::RichText>("TMP_Value");
}

void WheelItem::Init(const framework::WheelItemConfig& item) {
    config = item;
    BindViews();
    if (valueText_) valueText_->SetText(std::to_string(config.value));
}

void WheelItem::Settle() { OpenClaim(config.value); }

void WheelItem::OpenClaim(double prize) {
    auto* root = framework::RewardUIRoot::Instance();
    if (!root) {
        platform::Log::Error("WheelItem: no reward root to open the cash claim");
        return;
    }
    // The prize is captured by value, so the callback does not depend on the sector still
    // existing.
    root->AddView<CollectCashView>(
        [prize](CollectCashView* view) {
            if (view) view->InitView(prize);
        },
        [](framework::ViewState state) {
            // Other view states pass through here too; only a completed claim is tracked.
            if (state == framework::ViewState::BusinessCompleted)
                sdk::Analytics::Track(framework::AnalyticsEvents::redeem_spin_reward);
        });
}

}  // namespace rewards
