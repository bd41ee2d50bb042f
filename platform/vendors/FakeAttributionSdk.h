#pragma once
// A scriptable attribution SDK for tests. It records every call as "Vendor.method(args)"
// text, answers conversion data and invite links as scripted (result, failure, delay,
// never), and lets a test push notices itself, from any thread.

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/vendors/AttributionSdk.h"
#include "platform/vendors/VendorReply.h"

namespace platform {

class FakeAttributionSdk : public AttributionSdk {
public:
    FakeAttributionSdk();
    ~FakeAttributionSdk() override;

    // How getConversionData answers (default: never; the test delivers by hand).
    void ScriptConversionData(VendorReply reply) { conversionReply_ = std::move(reply); }
    // Answers of the next invite-link requests, in order; when none is left a request
    // gets "https://fake.link/<n>".
    void ScriptInviteLink(VendorReply reply) { inviteReplies_.push_back(std::move(reply)); }
    void SetAppsFlyerId(std::string id) { appsFlyerId_ = std::move(id); }

    // Notices pushed by the test; safe from any thread, delivered on the main thread.
    void DeliverConversionSuccess(const std::string& json);
    void DeliverConversionFailure(const std::string& error);
    void DeliverAppOpenAttribution(const std::string& text);

    std::vector<std::string> Calls() const;
    int CountCalls(const std::string& prefix) const;
    void ClearCalls();

    void setIsDebug(bool debug) override;
    void initSDK(const std::string& devKey, const std::string& appId) override;
    void startSDK() override;
    void getConversionData(AttributionListener* listener) override;
    void removeConversionListener(AttributionListener* listener) override;
    std::string getAppsFlyerId() override;
    void sendEvent(const std::string& name, const Parameters& values) override;
    void setAppInviteOneLinkID(const std::string& oneLinkId) override;
    void generateUserInviteLink(const Parameters& parameters, LinkHandler onGenerated,
                                ErrorHandler onFailure) override;

    static std::string Describe(const Parameters& values);

private:
    void Record(std::string call);
    void WithListener(std::function<void(AttributionListener&)> notice);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    AttributionListener* listener_ = nullptr;
    VendorReply conversionReply_ = VendorReply::Never();
    std::deque<VendorReply> inviteReplies_;
    std::string appsFlyerId_ = "fake-appsflyer-id";
    int linksMade_ = 0;
    std::shared_ptr<bool> alive_;
};

}  // namespace platform
