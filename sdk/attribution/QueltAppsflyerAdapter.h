#pragma once
// Receives the attribution SDK's notices and turns conversion data into the attribution
// record, kept in the key-value store so later runs know the channel at once. Also makes
// invite links for the SDK facade. Main thread.

#include <functional>
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/vendors/AttributionSdk.h"
#include "sdk/attribution/AFConversionInfo.h"

namespace sdk {

class QueltAppsflyerAdapter : public platform::Component, public platform::AttributionListener {
public:
    using InviteLinkCallback = std::function<void(const std::string& link)>;  // empty: no link

    // Store keys.
    static constexpr const char* kInfoKey = "quelt_af_conversion_info";
    static constexpr const char* kChannelKey = "quelt_af_channel";
    // Conversion data keys and values.
    static constexpr const char* kSourceKey = "media_source";
    static constexpr const char* kStatusKey = "af_status";
    static constexpr const char* kOrganicStatus = "Organic";
    static constexpr const char* kOrganicChannel = "organic";      // source empty, status organic
    static constexpr const char* kUnknownChannel = "unattributed";  // source empty otherwise
    static constexpr const char* kDetailKey = "campaign";
    static constexpr const char* kGroupKey = "af_adset";
    static constexpr const char* kSpecialChannel = "googleadwords_int";
    static constexpr const char* kSpecialKey = "af_channel";
    static constexpr const char* kAlternativeKey = "af_status";
    // Analytics events.
    static constexpr const char* kConversionEvent = "af_conversion_data";
    static constexpr const char* kChannelEvent = "af_channel_ready";
    static constexpr const char* kChannelParam = "channel";
    static constexpr const char* kFailureEvent = "af_conversion_fail";
    static constexpr const char* kFailureParam = "error";

    static QueltAppsflyerAdapter* instance();

    // The record: from memory, else from the store, else a new one whose channel is pending.
    static AFConversionInfo& conversionInfo();
    // Keeps it in memory and stores its channel and JSON text.
    static void SetConversionInfo(const AFConversionInfo& info);
    // Forgets the record held in memory (the next read goes to the store).
    static void ForgetCachedConversionInfo();

    // Answers the callback once: with the link, or empty when there is none (no one-link
    // id, or the SDK failed). Each call keeps its own callback and cache key.
    static void GenerateInviteLink(const std::string& oneLinkId, const std::map<std::string, std::string>& parameters,
                                   InviteLinkCallback callback);
    static std::string InviteLinkCacheKey(const std::string& oneLinkId,
                                          const std::map<std::string, std::string>& parameters);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void onConversionDataSuccess(const std::string& json) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& text) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGeneratedFailure(const std::string& error);
    void onOpenStoreLinkGenerated(const std::string& link);

    // The record that conversion data gives (exposed for the table of channel rules).
    static AFConversionInfo RecordFromConversionData(const std::string& json);
};

}  // namespace sdk
