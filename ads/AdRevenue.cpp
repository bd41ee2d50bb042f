// Revenue and lifetime value: the facade's stored show counters and revenue sums, and the
// reports of each paid impression to statistics, Firebase, AppsFlyer and the SDK's hub.

#include <cstdlib>

#include "ads/Ad.h"
#include "ads/AdState.h"
#include "ads/core/AdUser.h"
#include "platform/services/KeyValueStore.h"
#include "platform/vendors/MessagingSdk.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/crypto/Utils.h"
#include "sdk/events/Events.h"
#include "sdk/log/QueltLog.h"
#include "sdk/messaging/QueltFirebaseAdapter.h"

namespace ads {

using detail::State;
using sdk::QueltLog;

namespace {

// Appends the active-day number with no separator: on day 3 DAILY_AD_COUNT becomes
// "DAILY_AD_COUNT3". A new day therefore starts from the missing-key default, with nothing to
// reset.
std::string DayKey(const char* key) { return key + std::to_string(AdUser::ActiveDays()); }

// Values are stored as text, and a missing key reads as "0", so it gives 0 without an error.
double ReadNumber(const std::string& key) {
    std::string text = platform::KeyValueStore::Default().GetString(key, Ad::kDefaultNumberText);
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so the whole text must have been
    // consumed: "1.5x" is logged and taken as 0, not as 1.5.
    if (text.empty() || end != text.c_str() + text.size()) {
        QueltLog::LogError("stored number " + key + " does not read: \"" + text + "\"; taken as 0");
        return 0;
    }
    return value;
}

void WriteNumber(const std::string& key, double value) {
    platform::KeyValueStore::Default().SetString(key, sdk::Utils::DefaultText(value));
}

// The instance of the list whose unit earned the revenue; the default when none is.
template <class T>
std::shared_ptr<iAd> UnitOf(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& fallback,
                            const std::string& adUnitId) {
    // An empty unit id matches nothing; without that test it would match an instance whose own id
    // is empty. The first match in list order wins.
    for (auto& ad : list)
        if (const QvAdInfo* info = ad->GetAdInfo(); info && !adUnitId.empty() && info->adUnitId == adUnitId) return ad;
    return fallback;
}

}  // namespace

// --- stored counters

int Ad::ShowCount() { return platform::KeyValueStore::Default().GetInt(BASE_AD_COUNT, 0); }

// Storing the count also sends an AppsFlyer event named after it: a count of 5 sends
// "af_ad_show_5". Each call sends one, even if the count has not changed.
void Ad::SetShowCount(int count) {
    platform::KeyValueStore::Default().SetInt(BASE_AD_COUNT, count);
    std::string name = kAFShowCountPattern;
    // The pattern must contain "{0}": if find fails, replace throws std::out_of_range.
    name.replace(name.find("{0}"), 3, std::to_string(count));
    sdk::Analytics::AFTrack(name);
}

int Ad::DailyShowCount() { return platform::KeyValueStore::Default().GetInt(DayKey(DAILY_AD_COUNT), 0); }
void Ad::SetDailyShowCount(int count) { platform::KeyValueStore::Default().SetInt(DayKey(DAILY_AD_COUNT), count); }
double Ad::CurrentAdsLTV() { return ReadNumber(DayKey(CURRENT_ADS_LTV)); }
void Ad::SetCurrentAdsLTV(double value) { WriteNumber(DayKey(CURRENT_ADS_LTV), value); }
double Ad::PreviousAdsLTV() { return ReadNumber(DayKey(PREVIOUS_ADS_LTV)); }
void Ad::SetPreviousAdsLTV(double value) { WriteNumber(DayKey(PREVIOUS_ADS_LTV), value); }
double Ad::tRoasCache() { return ReadNumber(TAICHI_TROAS_CACHE); }
void Ad::SettRoasCache(double value) { WriteNumber(TAICHI_TROAS_CACHE, value); }

// --- revenue

void Ad::HandleRevenuePaid(platform::MaxAdFormat format, const std::string& adUnitId,
                           const platform::MaxAdInfo& adInfo) {
    AdInfoExtra record(adInfo);
    detail::AdState& s = State();
    // Stays null when no unit matches and the format has no default; the request code is then
    // empty, and the revenue is still reported.
    std::shared_ptr<iAd> earner;
    switch (format) {
        case platform::MaxAdFormat::Interstitial:
            earner = UnitOf(s.interstitialAds, s.defaultInterstitial, adUnitId);
            break;
        case platform::MaxAdFormat::Rewarded: earner = UnitOf(s.rewardVideoAds, s.defaultRewardVideo, adUnitId); break;
        // With no banner list to search, the default is credited whatever the unit id.
        case platform::MaxAdFormat::Banner: earner = s.defaultBanner; break;
        case platform::MaxAdFormat::AppOpen: earner = UnitOf(s.openAds, s.defaultOpenAd, adUnitId); break;
    }
    record.requestCode = earner ? earner->GetRequestCode() : std::string();
    // Sent after the request code is filled in, since the JSON is made from the record at this
    // point.
    sdk::Analytics::TrackImmediately(max_impression_revenue, record.ToJson());
    SendMaxRevenueToFirebase(record);
    CheckTaichiTroasFirebaseAdRevenueEvent(adInfo.Revenue);
    sdk::Events::OnRevenuePaid(adInfo.Revenue);
}

void Ad::SendMaxRevenueToFirebase(const AdInfoExtra& record) {
    if (!sdk::QueltFirebaseAdapter::isFirebaseInitialized) return;
    platform::MessagingSdk::Current().LogEvent(kFirebaseRevenueEvent, {{kFirebaseValueParam, record.Revenue},
                                                                       {kFirebaseCurrencyParam, std::string(kRevenueCurrency)},
                                                                       {kFirebaseSourceParam, record.NetworkName},
                                                                       {kFirebaseFormatParam, record.AdFormat}});
    QueltLog::Log("ad revenue sent to Firebase: " + sdk::Utils::DefaultText(record.Revenue));
}

void Ad::CheckTaichiTroasFirebaseAdRevenueEvent(double revenue) {
    // Returns before the sum is touched, so revenue earned while Firebase is not initialised never
    // enters the cache.
    if (!sdk::QueltFirebaseAdapter::isFirebaseInitialized) return;
    // Small amounts gather in the store until they reach 0.01. With 0.004 cached, 0.003 more gives
    // 0.007, which is kept; a further 0.005 gives 0.012, which is reported, and the cache returns
    // to 0.
    const double sum = tRoasCache() + revenue;
    // Saved before the threshold check, because the early return below relies on the sum being
    // stored already.
    SettRoasCache(sum);
    if (sum < kTroasMinimum) return;
    if (sum <= kTroasMaximum) {
        platform::MessagingSdk::Current().LogEvent(
            kTroasFirebaseEvent, {{kFirebaseValueParam, sum}, {kFirebaseCurrencyParam, std::string(kRevenueCurrency)}});
        sdk::Analytics::Track(kTroasEvent, sdk::TrackArgs{kTroasKey, sum});
        QueltLog::Log("ad revenue step reported: " + sdk::Utils::DefaultText(sum));
    }
    // Reached for each sum from 0.01 up. One above 1.0, such as 1.2, is cleared without being
    // reported.
    SettRoasCache(0);
}

// The amount travels as text, in the same format that the stored sums use.
void Ad::TrackRevenueToAF(double revenue) {
    sdk::Analytics::AFTrack(kAFRevenueEvent, sdk::EventParams{{kAFCurrencyKey, kRevenueCurrency},
                                                              {kAFRevenueKey, sdk::Utils::DefaultText(revenue)}});
}

void Ad::CheckTaiChiTcpaAdRevenueEvent(double) {}
void Ad::TrackKwaiValueToAF(double) {}

}  // namespace ads
