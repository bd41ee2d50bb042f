/*
 * Turns the attribution SDK's conversion data into one record, kept in memory and in the key-value
 * store, and makes invite links with a store-backed cache. A success notice replaces the current
 * record only while that one still waits for data; then analytics, the back end and the event
 * listeners are told, in that order. Reads go through conversionInfo(), which fills the memory
 * copy on first use. That copy and the instance pointer are shared without locks, so calls must
 * stay on one thread.
 */
#include "sdk/attribution/QueltAppsflyerAdapter.h"

#include <optional>

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/services/KeyValueStore.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/crypto/Utils.h"
#include "sdk/events/Events.h"
#include "sdk/http/BaseHttp.h"
#include "sdk/log/QueltLog.h"
#include "sdk/stats/BigDataManager.h"

namespace sdk {
namespace {

// Not owned: Awake() sets it and OnDestroy() clears it, so it is null outside that span.
QueltAppsflyerAdapter* gInstance = nullptr;

std::optional<AFConversionInfo>& Cached() {
    static std::optional<AFConversionInfo> cached;
    return cached;
}

// Conversion data as text pairs; values that are not strings keep their JSON text.
std::map<std::string, std::string> TextPairs(const std::string& json) {
    std::map<std::string, std::string> pairs;
    auto object = platform::ParseJson(json);
    if (!object.is_object()) {
        QueltLog::LogError("conversion data is not a JSON object: " + json);
        return pairs;
    }
    // {"a":1,"b":null,"c":"x"} gives a="1", b="" and c="x". A null source therefore counts as
    // present but empty, and its channel comes from the status.
    for (auto& [key, value] : object.items())
        pairs[key] = value.is_string() ? value.get<std::string>() : value.is_null() ? std::string() : value.dump();
    return pairs;
}

// Null means the key is missing, which differs from an empty value. The pointer reaches into the
// map and lasts only as long as the map does.
const std::string* Find(const std::map<std::string, std::string>& pairs, const char* key) {
    auto it = pairs.find(key);
    return it == pairs.end() ? nullptr : &it->second;
}

// The attribution SDK's own log.
void VendorLog(const std::string& text) { platform::Log::Info("AppsFlyer: " + text); }

}  // namespace

QueltAppsflyerAdapter* QueltAppsflyerAdapter::instance() { return gInstance; }

// The reference reaches into the cache: it shows what a later SetConversionInfo() writes and
// dangles after ForgetCachedConversionInfo().
AFConversionInfo& QueltAppsflyerAdapter::conversionInfo() {
    auto& cached = Cached();
    if (!cached) {
        // From the first read on, every back-end request carries this record's channel.
        HttpService::SetConversionInfoSource([] { return conversionInfo(); });
        std::string text = platform::KeyValueStore::Default().GetString(kInfoKey, "");
        std::optional<AFConversionInfo> stored;
        if (!text.empty()) {
            stored = AFConversionInfo::FromJson(text);
            if (!stored) QueltLog::LogError("the stored conversion info does not read; treated as not attributed");
        }
        if (!stored) {
            stored = AFConversionInfo{};
            stored->channel = AFConversionInfo::kPendingChannel;
        }
        // A fresh pending record stays in memory only; SetConversionInfo() is what writes to the
        // store.
        cached = std::move(stored);
    }
    return *cached;
}

void QueltAppsflyerAdapter::SetConversionInfo(const AFConversionInfo& info) {
    Cached() = info;
    auto& store = platform::KeyValueStore::Default();
    // One transaction covers both keys, so the separate channel entry and the JSON text describe
    // the same record.
    store.Transaction([&] {
        store.SetString(kChannelKey, info.channel);
        store.SetString(kInfoKey, info.ToJson());
    });
}

void QueltAppsflyerAdapter::ForgetCachedConversionInfo() { Cached().reset(); }

void QueltAppsflyerAdapter::Awake() { gInstance = this; }

void QueltAppsflyerAdapter::Start() { QueltLog::Log("AppsFlyer adapter started"); }

void QueltAppsflyerAdapter::OnDestroy() {
    platform::AttributionSdk::Current().removeConversionListener(this);
    // A newer adapter may already have taken the place in its own Awake(); only the current one
    // clears it.
    if (gInstance == this) gInstance = nullptr;
}

AFConversionInfo QueltAppsflyerAdapter::RecordFromConversionData(const std::string& json) {
    AFConversionInfo info;
    info.conversionData = json;
    info.success = true;
    auto pairs = TextPairs(json);
    if (const std::string* source = Find(pairs, kSourceKey)) {
        std::string channel = *source;
        if (channel.empty()) {
            const std::string* status = Find(pairs, kStatusKey);
            // An empty source with status "Organic" gives "organic"; with another status, or none,
            // it gives "unattributed".
            channel = status && *status == kOrganicStatus ? kOrganicChannel : kUnknownChannel;
        }
        const std::string* detail = Find(pairs, kDetailKey);
        info.channelDetail = detail && !detail->empty() ? *detail : AFConversionInfo::kDefaultChannelDetail;
        if (const std::string* group = Find(pairs, kGroupKey); group && !group->empty()) info.channelGroup = *group;
        info.channel = channel;
        if (channel == kSpecialChannel)
            if (const std::string* special = Find(pairs, kSpecialKey)) info.channelSpecial = *special;
    } else if (const std::string* alternative = Find(pairs, kAlternativeKey)) {
        // Taken as it stands: status "Organic" without a source key gives "Organic", not
        // "organic", and detail, group and special stay empty. With neither key the channel stays
        // empty too, which NeedsConversionData() later counts as pending.
        info.channel = *alternative;
    }
    return info;
}

void QueltAppsflyerAdapter::onConversionDataSuccess(const std::string& json) {
    QueltLog::Log("AppsFlyer conversion data: " + json);
    if (json.empty()) return;
    Analytics::Track(kConversionEvent, json);
    AFConversionInfo info = RecordFromConversionData(json);
    // The first attribution stays.
    if (!conversionInfo().NeedsConversionData()) return;
    // Saved before the reports, because back-end requests read their channel through
    // conversionInfo() and must find the new one.
    SetConversionInfo(info);
    if (!QueltConfig::AppKey().empty()) {
        Analytics::Track(kChannelEvent, TrackArgs{kChannelParam, info.channel});
        BigDataManager::getInstance()->SendUserInfo("");
    }
    Events::OnConversionDataFinish(info);
}

void QueltAppsflyerAdapter::onConversionDataFail(const std::string& error) {
    QueltLog::LogError("AppsFlyer conversion data failed: " + error);
    AFConversionInfo info;
    info.errorMessage = error;
    info.success = false;  // not kept: the next run asks again
    // Once a channel is known, a failure is logged and goes no further.
    if (!conversionInfo().NeedsConversionData()) return;
    Events::OnConversionDataFinish(info);
    if (!QueltConfig::AppKey().empty()) {
        BigDataManager::getInstance()->SendUserInfo("");
        Analytics::Track(kFailureEvent, TrackArgs{kFailureParam, error});
    }
}

void QueltAppsflyerAdapter::onAppOpenAttribution(const std::string& text) {
    VendorLog("onAppOpenAttribution " + text);
    (void)TextPairs(text);
}

void QueltAppsflyerAdapter::onAppOpenAttributionFailure(const std::string& error) {
    VendorLog("onAppOpenAttributionFailure " + error);
}

void QueltAppsflyerAdapter::onInviteLinkGeneratedFailure(const std::string& error) {
    VendorLog("onInviteLinkGeneratedFailure " + error);
}

void QueltAppsflyerAdapter::onOpenStoreLinkGenerated(const std::string&) {}

std::string QueltAppsflyerAdapter::InviteLinkCacheKey(const std::string& oneLinkId,
                                                      const std::map<std::string, std::string>& parameters) {
    // A std::map iterates in key order, so equal parameters dump to the same text and share one
    // cache entry, whatever order they were added in.
    return oneLinkId + Utils::MD5String(nlohmann::json(parameters).dump());
}

void QueltAppsflyerAdapter::GenerateInviteLink(const std::string& oneLinkId,
                                               const std::map<std::string, std::string>& parameters,
                                               InviteLinkCallback callback) {
    auto answer = [callback](const std::string& link) {
        if (callback) callback(link);
    };
    if (oneLinkId.empty()) {
        QueltLog::LogError("invite link: no OneLink ID");
        answer("");
        return;
    }
    std::string key = InviteLinkCacheKey(oneLinkId, parameters);
    auto& store = platform::KeyValueStore::Default();
    // A link made earlier for the same id and parameters is answered at once, without asking the
    // SDK.
    if (store.HasKey(key)) {
        answer(store.GetString(key, ""));
        return;
    }
    auto& attribution = platform::AttributionSdk::Current();
    attribution.setAppInviteOneLinkID(oneLinkId);
    attribution.generateUserInviteLink(
        parameters,
        [key, answer](const std::string& link) {
            // An empty answer is no link; caching it would refuse every later request.
            if (!link.empty()) platform::KeyValueStore::Default().SetString(key, link);
            answer(link);
        },
        [answer](const std::string& error) {
            // The adapter may be gone by the time the SDK answers, so it is looked up here rather
            // than captured.
            if (auto* adapter = instance()) adapter->onInviteLinkGeneratedFailure(error);
            else VendorLog("onInviteLinkGeneratedFailure " + error);
            answer("");
        });
}

}  // namespace sdk
