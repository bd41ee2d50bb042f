#include "sdk/ads/AdMediation.h"

#include "sdk/log/QueltLog.h"

namespace sdk {
namespace {

std::unique_ptr<AdMediation>& Installed() {
    static std::unique_ptr<AdMediation> mediation;
    return mediation;
}

void Fail(const char* what, const std::string& scene, const AdMediation::Action& failed) {
    QueltLog::LogWarning(std::string("no ad mediation: ") + what + " for " + scene + " fails");
    if (failed) failed();
}

}  // namespace

AdMediation& AdMediation::Current() {
    auto& mediation = Installed();
    if (!mediation) mediation = std::make_unique<NoAdMediation>();
    return *mediation;
}

void AdMediation::Install(std::unique_ptr<AdMediation> mediation) { Installed() = std::move(mediation); }

void NoAdMediation::ShowVideo(const std::string& scene, Action, Action didFail) { Fail("video", scene, didFail); }

void NoAdMediation::ShowInterstitial(const std::string& scene, Action, Action didFailed) {
    Fail("interstitial", scene, didFailed);
}

void NoAdMediation::ShowOpenAd(const std::string& scene, Action, Action didFailed) {
    Fail("app-open ad", scene, didFailed);
}

void NoAdMediation::Show(const std::string& scene, Action openFail, Action, Action, const std::string&,
                         const H5TxtConfig*) {
    Fail("web ad", scene, openFail);
}

}  // namespace sdk
