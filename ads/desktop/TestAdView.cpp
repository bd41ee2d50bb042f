#include "ads/desktop/TestAdView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "sdk/log/QueltLog.h"
#include "platform/media/Localization.h"

namespace ads {

using platform::media::Localization;

namespace {
// The formats that pay when watched to the end (a web ad's interactive slot pays too).
bool Rewards(const platform::TestAd& ad) { return ad.format == "rewarded" || ad.format == "interactive"; }
}  // namespace

std::string TestAdView::CountdownText(const platform::TestAd& ad, double remainingSeconds) {
    const bool rewarded = Rewards(ad);
    if (remainingSeconds <= 0) return rewarded ? kRewardEarned : kEnded;
    // Rounded up, so the last second reads "1 s" and "0 s" never shows while time is left.
    const auto whole = static_cast<long long>(std::ceil(remainingSeconds));
    return Localization::FormatText(rewarded ? kRewardInPattern : kEndsInPattern, {std::to_string(whole)});
}

void TestAdView::Show(const platform::TestAd& ad, platform::TestAdPresenter::Closed closed) {
    ad_ = ad;
    closed_ = std::move(closed);
    startedAt_ = engine().time().unscaledTime;
    shown_ = true;
    if (auto* button = Button_Close.get(); button && !wired_) {
        wired_ = true;
        button->onClick.AddListener(platform::Delegate<>::Bind(this, &TestAdView::OnCloseClick));
    } else if (!button) {
        sdk::QueltLog::LogError("TestAdView has no close button; it ends only with its time");
    }
    if (auto* t = Text_Network.get()) t->SetText(ad.network);
    if (auto* t = Text_Format.get()) t->SetText(ad.format);
    if (auto* t = Text_Unit.get()) t->SetText(std::string(kUnitPrefix) + (ad.unit.empty() ? kNoUnit : ad.unit));
    Refresh();
}

double TestAdView::remainingSeconds() const {
    if (!shown_) return 0;
    return std::max(0.0, ad_.seconds - (engine().time().unscaledTime - startedAt_));
}

bool TestAdView::timeUp() const { return shown_ && engine().time().unscaledTime - startedAt_ >= ad_.seconds; }

void TestAdView::Refresh() {
    if (auto* t = Text_Countdown.get()) t->SetText(CountdownText(ad_, timeUp() ? 0 : remainingSeconds()));
}

void TestAdView::Update() {
    if (!shown_ || closed()) return;
    Refresh();
    // Without a button to press the ad cannot wait for the player; it ends with its time.
    if (!Button_Close.get() && timeUp()) Close();
}

void TestAdView::OnCloseClick() { Close(); }

void TestAdView::Close() {
    const bool wasClosed = closed();
    const bool watched = timeUp();
    QvViewBase::Close();
    if (!wasClosed) Finish(watched);
}

void TestAdView::OnDestroy() {
    // Gone without a close (a scene load took the roots): the ad still ends, once, but on
    // the next frame, not in the middle of tearing the scene down.
    if (!closed_) return;
    auto closed = std::move(closed_);
    closed_ = nullptr;
    engine().Post([closed = std::move(closed), watched = timeUp()] { closed(watched); });
}

void TestAdView::Finish(bool watchedToEnd) {
    if (!closed_) return;
    auto closed = std::move(closed_);
    closed_ = nullptr;
    closed(watchedToEnd);
}

}  // namespace ads
