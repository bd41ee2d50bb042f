/*
 * The constructor settles once whether there is a Java adapter, and the other methods branch on
 * that pointer alone: null stands for both a foreign platform and a missing class.
 */
#include "ads/netmarvel/NetMarvelJavaAdWrapper.h"

#include "ads/core/AdPlatform.h"
#include "ads/netmarvel/NetAdListener.h"
#include "sdk/log/QueltLog.h"

namespace ads {

NetMarvelJavaAdWrapper::NetMarvelJavaAdWrapper(const char* javaClass, const std::string& placementId,
                                               std::weak_ptr<AdInteractionListener> listener)
    : placementId_(placementId), listener_(listener) {
    if (!AdPlatform::IsAndroid()) {
        sdk::QueltLog::Log(std::string("NetMarvel adapter ") + javaClass + " exists only on Android");
        return;
    }
    androidJavaObject = platform::NetMarvelJava::Current().NewAdapter(javaClass, placementId);
    if (!androidJavaObject) {
        sdk::QueltLog::LogError(std::string("NetMarvel adapter class ") + javaClass + " was not found");
        return;
    }
    // The member listener_ already took its copy in the initializer list, so the parameter can be
    // moved into the proxy here.
    androidJavaObject->setListener(std::make_shared<NetAdListener>(std::move(listener)));
}

void NetMarvelJavaAdWrapper::Load() {
    if (androidJavaObject) {
        androidJavaObject->load();
        return;
    }
    sdk::QueltLog::LogWarning("NetMarvel load of " + placementId_ + " failed: no Java adapter");
    // The failure is reported on the caller's thread before Load returns, so the listener must be
    // able to take a call while its own request is still being made.
    if (auto listener = listener_.lock()) listener->OnAdLoadFailed(kNoJavaAdapterCode, kNoJavaAdapterMessage);
}

void NetMarvelJavaAdWrapper::Show() {
    if (androidJavaObject) androidJavaObject->show();
    else sdk::QueltLog::Log("NetMarvel show of " + placementId_ + " skipped: no Java adapter");
}

bool NetMarvelJavaAdWrapper::IsReady() { return androidJavaObject && androidJavaObject->isReady(); }

}  // namespace ads
