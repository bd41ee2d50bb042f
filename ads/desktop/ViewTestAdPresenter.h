#pragma once
// Puts the desktop ad stand-ins' test ads on screen as a TestAdView on the top-most view
// root. Where the view cannot open (no toast root yet, or the view type or its template
// is missing) the ad runs headless instead, so the ad network always hears it close.

#include "platform/vendors/TestAdPresenter.h"

namespace ads {

class ViewTestAdPresenter : public platform::TestAdPresenter {
public:
    void Present(const platform::TestAd& ad, Closed closed) override;

private:
    platform::HeadlessTestAdPresenter headless_;
};

// Makes the view presenter the one the stand-ins use. The app calls it once at start-up,
// after registering the ad layer's components (RegisterAdComponents).
void InstallViewTestAdPresenter();

}  // namespace ads
