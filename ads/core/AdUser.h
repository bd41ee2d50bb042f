#pragma once
// What the ad layer reads of the user: the SDK's user record (active days key the daily
// counters; the country picks web-ad orders and limits) and the attribution channel.

#include <functional>
#include <memory>
#include <string>

#include "sdk/core/QueltUserInfo.h"

namespace ads {

class AdUser {
public:
    using Source = std::function<std::shared_ptr<const sdk::QueltUserInfo>()>;

    // The user record; none before the SDK has made it.
    static std::shared_ptr<const sdk::QueltUserInfo> Record();
    // Reads another record than the SDK's (tests); an empty source restores the SDK's.
    static void SetSource(Source source);

    // 0 and empty before the record exists.
    static int ActiveDays();
    static std::string Country();
    // The attribution channel of the conversion record.
    static std::string Channel();
};

}  // namespace ads
