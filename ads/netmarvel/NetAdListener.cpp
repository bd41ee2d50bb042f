/*
 * Each notice locks the weak pointer for the length of its own call, so the target cannot be
 * destroyed halfway through it, and a notice that comes after the target has gone is dropped
 * without a log.
 */
#include "ads/netmarvel/NetAdListener.h"

namespace ads {

void NetAdListener::onAdLoaded(double ecpm) {
    if (auto l = listener.lock()) l->OnAdLoaded(ecpm);
}
void NetAdListener::onAdLoadFailed(int code, const std::string& msg) {
    if (auto l = listener.lock()) l->OnAdLoadFailed(code, msg);
}
void NetAdListener::onAdShow() {
    if (auto l = listener.lock()) l->OnAdShow();
}
void NetAdListener::onAdShowFailed(int code, const std::string& msg) {
    if (auto l = listener.lock()) l->OnAdShowFailed(code, msg);
}
void NetAdListener::onAdClicked() {
    if (auto l = listener.lock()) l->OnAdClicked();
}
void NetAdListener::onAdClosed() {
    if (auto l = listener.lock()) l->OnAdClosed();
}
void NetAdListener::onReward() {
    if (auto l = listener.lock()) l->OnReward();
}

}  // namespace ads
