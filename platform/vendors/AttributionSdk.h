#pragma once
// Stand-in for the attribution SDK: exactly the calls the SDK's attribution adapter and
// start-up make, and the notices they expect. Notices always arrive on the main thread,
// after the call that caused them has returned.
//
// The implementation is chosen at run time (Install), so the desktop one and a test fake
// live in one binary.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Receives the conversion-data and app-open notices.
class AttributionListener {
public:
    virtual ~AttributionListener() = default;
    virtual void onConversionDataSuccess(const std::string& json) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& text) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class AttributionSdk {
public:
    using Parameters = std::map<std::string, std::string>;
    using LinkHandler = std::function<void(const std::string& link)>;
    using ErrorHandler = std::function<void(const std::string& error)>;

    virtual ~AttributionSdk() = default;

    virtual void setIsDebug(bool debug) = 0;
    virtual void initSDK(const std::string& devKey, const std::string& appId) = 0;
    virtual void startSDK() = 0;
    // Conversion data (once started) and app-open notices go to the listener. The listener
    // stays registered until removeConversionListener; a notice for a removed listener is
    // dropped.
    virtual void getConversionData(AttributionListener* listener) = 0;
    virtual void removeConversionListener(AttributionListener* listener) = 0;
    virtual std::string getAppsFlyerId() = 0;
    // An in-app event with its values.
    virtual void sendEvent(const std::string& name, const Parameters& values) = 0;
    virtual void setAppInviteOneLinkID(const std::string& oneLinkId) = 0;
    // One request, one answer: exactly one of the two handlers runs for it (unless the
    // vendor never answers).
    virtual void generateUserInviteLink(const Parameters& parameters, LinkHandler onGenerated,
                                        ErrorHandler onFailure) = 0;

    // The SDK in use: the desktop one unless another was installed.
    static AttributionSdk& Current();
    static void Install(std::unique_ptr<AttributionSdk> sdk);
};

// A development machine: no store install to attribute, so once started and asked, the
// conversion data reports an organic install; invite links are made locally.
class DesktopAttributionSdk : public AttributionSdk {
public:
    static constexpr const char* kOrganicConversionData =
        R"({"af_status":"Organic","af_message":"organic install","is_first_launch":true})";

    void setIsDebug(bool debug) override { debug_ = debug; }
    void initSDK(const std::string& devKey, const std::string& appId) override;
    void startSDK() override;
    void getConversionData(AttributionListener* listener) override;
    void removeConversionListener(AttributionListener* listener) override;
    std::string getAppsFlyerId() override;
    void sendEvent(const std::string& name, const Parameters& values) override;
    void setAppInviteOneLinkID(const std::string& oneLinkId) override { oneLinkId_ = oneLinkId; }
    void generateUserInviteLink(const Parameters& parameters, LinkHandler onGenerated,
                                ErrorHandler onFailure) override;

private:
    void DeliverConversionData();

    bool debug_ = false;
    bool initialised_ = false;
    bool started_ = false;
    bool delivered_ = false;
    std::string oneLinkId_;
    int linksMade_ = 0;
    AttributionListener* listener_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
