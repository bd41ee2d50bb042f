#include "ads/netmarvel/NetMarvelJavaAdWrapper.h"

#include "ads/core/AdPlatform.h"
#include "ads/netmarvel/NetAdListener.h"
#include "sdk/log/QueltLog.h"

namespace ads {

NetMarvelJavaAdWrapper::NetMarvelJavaAdWrapper(const char* javaClass, const std::string& placementId,
                                               std::weak_ptr<AdInteractionListener> listener)
    : placementId_(placementId) {
    if (!AdPlatform::IsAndroid()) {
        sdk::QueltLog::Log(std::string("NetMarvel adapter ") + javaClass + " exists only on Android");
        return;
    }
    androidJavaObject = platform::NetMarvelJava::Current().NewAdapter(javaClass, placementId);
    if (!androidJavaObject) {
        sdk::QueltLog::LogError(std::string("NetMarvel adapter class ") + javaClass + " was not found");
        return;
    }
    androidJavaObject->setListener(std::make_shared<NetAdListener>(std::move(listener)));
}

void NetMarvelJavaAdWrapper::Load() {
    if (androidJavaObject) androidJavaObject->load();
    else sdk::QueltLog::Log("NetMarvel load of " + placementId_ + " skipped: no Java adapter");
}

void NetMarvelJavaAdWrapper::Show() {
    if (androidJavaObject) androidJavaObject->show();
    else sdk::QueltLog::Log("NetMarvel show of " + placementId_ + " skipped: no Java adapter");
}

bool NetMarvelJavaAdWrapper::IsReady() { return androidJavaObject && androidJavaObject->isReady(); }

}  // namespace ads
