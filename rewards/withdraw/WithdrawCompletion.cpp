#include "rewards/withdraw/WithdrawCompletion.h"

#include "framework/text/LocalizedTexts.h"
#include "framework/ui/ToastUIRoot.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "rewards/withdraw/TopToastHost.h"

namespace rewards {

void WithdrawCompletion::ScheduleTopToast() {
    framework::ToastUIRoot* root = framework::ToastUIRoot::Instance();
    if (!root) {
        platform::Log::Warning("No toast root: the withdrawal notice is not shown");
        return;
    }
    const int delay = root->engine().random().Range(kToastDelayMin, kToastDelayMax + 1);
    root->InvokeDelay(static_cast<float>(delay), [] {
        TopToastHost::ShowTopToast(framework::LocalizedTexts::TopToast::WithdrawlTipsTitle(),
                                   framework::LocalizedTexts::TopToast::WithdrawlTips(), kToastSeconds);
    });
}

}  // namespace rewards
