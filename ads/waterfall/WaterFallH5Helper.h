#pragma once
// The web-ad waterfall's choice of an address and its stored counters: the scene's daily
// rotating cursor, and each address's daily and lifetime opens. Dates are the server's.
// Main thread.

#include <string>
#include <vector>

#include "ads/waterfall/WaterfallH5Config.h"

namespace ads {

class WaterFallH5Helper {
public:
    // Stored keys: the id's or the scene's text followed by the suffix.
    static constexpr const char* kDailyOpenSuffix = "_h5_daily_open";
    static constexpr const char* kTotalOpenSuffix = "_h5_total_open";
    static constexpr const char* kCursorSuffix = "_h5_cursor";
    static constexpr const char* kDailyOpenDefault = "";
    static constexpr char kDateSeparator = '|';

    // The first available address of the scene's order for the user's country, from the
    // scene's cursor on; unless peeking, the cursor moves past it. None when there is none.
    static const H5UrlConfig* PickUrl(const std::string& scene, bool peek);
    static const std::vector<UrlsOrderConfig>* GetUrlsOrder(const std::string& scene);
    static const UrlsOrderConfig* FindOrderForCountry(const std::vector<UrlsOrderConfig>& orders,
                                                      const std::string& country);
    static const H5UrlConfig* FindUrlById(int id);
    static bool IsUrlAvailable(const H5UrlConfig& entry);

    static int GetSceneCursor(const std::string& scene);
    static void SetSceneCursor(const std::string& scene, int index);
    static std::string GetDeviceLanguage();
    static std::string GetTodayString();

    // Text rules shared by the waterfall: lower case (ASCII), and whether a comma-separated
    // list of codes, lower-cased, has a part equal to the (lower-case) code.
    static std::string LowerCase(std::string text);
    static bool ListHasCode(const std::string& codes, const std::string& lowerCode);

    static int GetDailyOpenCount(int id);
    static int GetTotalOpenCount(int id);
    static void AddDailyOpen(int id);
    static void AddTotalOpen(int id);

private:
    // The count of a "date|count" text when its date is today; otherwise today with 0 is
    // stored and 0 answered.
    static int TodayCount(const std::string& key, const char* what);
};

}  // namespace ads
