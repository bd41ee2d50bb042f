#pragma once
// The revenue threshold below which a claim may offer a web ad in place of a video, chosen
// for the device language or the user's country from the "lowPrice" list of "h5Control".

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace framework {

struct LowPriceEntry {
    std::string code;  // comma-separated language or country codes
    double lowPrice = 0;
};

class LowPriceConfig {
public:
    // The entry for the language, else the country, else the first; with no entry at all,
    // logged, and a price of 0 (so no revenue lies below it and no web ad replaces a video).
    void Select(const std::vector<LowPriceEntry>& entries, std::string_view language, std::string_view country);
    double GetPrice() const { return selected_.lowPrice; }
    const LowPriceEntry& Selected() const { return selected_; }

private:
    LowPriceEntry selected_;
};

void from_json(const nlohmann::json& j, LowPriceEntry& e);
void to_json(nlohmann::json& j, const LowPriceEntry& e);

}  // namespace framework
