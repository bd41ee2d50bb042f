/*
 * Keeps a text log of SDK calls and answers requests from replies set beforehand. Conversion data
 * reaches a single registered listener, either as the scripted reply to a request or as a notice
 * pushed by a test, which goes through the main thread first. The mutex covers the log and the
 * listener pointer. The scripts, the id and the link counter are used without it, so set them and
 * make requests on one thread.
 */
#include "platform/vendors/FakeAttributionSdk.h"

namespace platform {

FakeAttributionSdk::FakeAttributionSdk() : alive_(std::make_shared<bool>(true)) {}
FakeAttributionSdk::~FakeAttributionSdk() = default;

// Gives {a=1,b=2} for two entries and {} for none. A size above 1 means an entry already follows
// the brace, since even an empty key and value leave their "=".
std::string FakeAttributionSdk::Describe(const Parameters& values) {
    std::string text = "{";
    for (auto& [k, v] : values) {
        if (text.size() > 1) text += ",";
        text += k + "=" + v;
    }
    return text + "}";
}

void FakeAttributionSdk::Record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back("AppsFlyer." + std::move(call));
}

std::vector<std::string> FakeAttributionSdk::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

// The match is anchored at the start, so "sendEvent(buy" also counts an event named buyer; end the
// prefix with the comma to count one name.
int FakeAttributionSdk::CountCalls(const std::string& prefix) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& c : calls_)
        if (c.rfind("AppsFlyer." + prefix, 0) == 0) ++n;
    return n;
}

void FakeAttributionSdk::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

// The listener is looked up when the task runs, so one removed after the push hears nothing. It is
// called with the mutex released, because a listener that calls back into the fake would otherwise
// lock it twice.
void FakeAttributionSdk::WithListener(std::function<void(AttributionListener&)> notice) {
    PostToMainThread([this, alive = std::weak_ptr<bool>(alive_), notice = std::move(notice)] {
        // Has to come before mutex_ is touched, as the task can outlive the fake.
        if (alive.expired()) return;
        AttributionListener* listener;
        {
            std::lock_guard lock(mutex_);
            listener = listener_;
        }
        if (listener) notice(*listener);
    });
}

void FakeAttributionSdk::DeliverConversionSuccess(const std::string& json) {
    WithListener([json](AttributionListener& l) { l.onConversionDataSuccess(json); });
}
void FakeAttributionSdk::DeliverConversionFailure(const std::string& error) {
    WithListener([error](AttributionListener& l) { l.onConversionDataFail(error); });
}
void FakeAttributionSdk::DeliverAppOpenAttribution(const std::string& text) {
    WithListener([text](AttributionListener& l) { l.onAppOpenAttribution(text); });
}

void FakeAttributionSdk::setIsDebug(bool debug) { Record(std::string("setIsDebug(") + (debug ? "true" : "false") + ")"); }
void FakeAttributionSdk::initSDK(const std::string& devKey, const std::string& appId) {
    Record("initSDK(" + devKey + "," + appId + ")");
}
void FakeAttributionSdk::startSDK() { Record("startSDK()"); }

void FakeAttributionSdk::getConversionData(AttributionListener* listener) {
    Record("getConversionData()");
    {
        std::lock_guard lock(mutex_);
        listener_ = listener;
    }
    auto alive = std::weak_ptr<bool>(alive_);
    auto toListener = [this, alive](bool ok) {
        return [this, alive, ok](const std::string& text) {
            if (alive.expired()) return;
            AttributionListener* l;
            {
                std::lock_guard lock(mutex_);
                l = listener_;
            }
            if (!l) return;
            if (ok) l->onConversionDataSuccess(text);
            else l->onConversionDataFail(text);
        };
    };
    // The script is not used up: a second request gets the same reply.
    DeliverReply(conversionReply_, toListener(true), toListener(false));
}

// Removing a listener that has since been replaced leaves the new one in place. This call is not
// logged.
void FakeAttributionSdk::removeConversionListener(AttributionListener* listener) {
    std::lock_guard lock(mutex_);
    if (listener_ == listener) listener_ = nullptr;
}

std::string FakeAttributionSdk::getAppsFlyerId() {
    Record("getAppsFlyerId()");
    return appsFlyerId_;
}

void FakeAttributionSdk::sendEvent(const std::string& name, const Parameters& values) {
    Record("sendEvent(" + name + "," + Describe(values) + ")");
}

void FakeAttributionSdk::setAppInviteOneLinkID(const std::string& oneLinkId) {
    Record("setAppInviteOneLinkID(" + oneLinkId + ")");
}

void FakeAttributionSdk::generateUserInviteLink(const Parameters& parameters, LinkHandler onGenerated,
                                                ErrorHandler onFailure) {
    Record("generateUserInviteLink(" + Describe(parameters) + ")");
    VendorReply reply;
    if (!inviteReplies_.empty()) {
        reply = std::move(inviteReplies_.front());
        inviteReplies_.pop_front();
    } else {
        // Only unscripted answers advance the counter, so after one scripted reply the second
        // request gets link number 1.
        reply = VendorReply::Result("https://fake.link/" + std::to_string(++linksMade_));
    }
    DeliverReply(reply, std::move(onGenerated), std::move(onFailure));
}

}  // namespace platform
