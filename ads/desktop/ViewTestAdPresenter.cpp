/*
 * Shows a test ad in a TestAdView under the toast root, or passes it to the headless presenter
 * when a check made beforehand fails. Either way the close callback travels on with the ad.
 */
#include "ads/desktop/ViewTestAdPresenter.h"

#include <memory>

#include "ads/desktop/TestAdView.h"
#include "framework/ui/ToastUIRoot.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "sdk/log/QueltLog.h"

namespace ads {

void ViewTestAdPresenter::Present(const platform::TestAd& ad, Closed closed) {
    auto* root = framework::ToastUIRoot::Instance();
    const std::string address = TestAdView::Address();
    const char* missing = nullptr;
    // The order matters: the template lookup goes through root->engine(), so the root must be
    // known to exist first.
    if (!root)
        missing = "no toast root";
    else if (!platform::ComponentRegistry::Global().Has(address))
        missing = "TestAdView is not registered";
    else if (!platform::AssetStore::Of(root->engine()).Exists(address))
        missing = "no TestAdView template";
    if (missing) {
        sdk::QueltLog::LogError(std::string("test ad view cannot open (") + missing + "); the ad runs headless");
        headless_.Present(ad, std::move(closed));
        return;
    }
    sdk::QueltLog::Log("test ad: " + ad.network + " " + ad.format + " " + ad.unit + " shows for " +
                        std::to_string(ad.seconds) + " s");
    // Shared with the view's opening: the callback moves into the view once it shows.
    auto pending = std::make_shared<Closed>(std::move(closed));
    // The ad is captured by copy, so opening does not depend on the caller's object. The lambda's
    // captures are const, and the shared pointer still lets the callback be moved out.
    root->AddView<TestAdView>([ad, pending](TestAdView* view) {
        if (view) view->Show(ad, std::move(*pending));
    });
}

void InstallViewTestAdPresenter() { platform::TestAdPresenter::Install(std::make_unique<ViewTestAdPresenter>()); }

}  // namespace ads
