#include "framework/config/LowPriceConfig.h"

#include <nlohmann/json.hpp>

#include "framework/config/LocaleChoice.h"
#include "platform/core/JsonFields.h"
#include "platform/core/Log.h"

namespace framework {

void LowPriceConfig::Select(const std::vector<LowPriceEntry>& entries, std::string_view language,
                            std::string_view country) {
    int index = SelectByLocale(entries, [](const LowPriceEntry& e) { return e.code; }, language, country);
    if (index < 0) {
        platform::Log::Error("The low-price list is empty; the low-price threshold is 0");
        selected_ = {};
        return;
    }
    selected_ = entries[static_cast<std::size_t>(index)];
}

void from_json(const nlohmann::json& j, LowPriceEntry& e) {
    if (!platform::json_fields::BeginRecord(j, "LowPriceEntry")) return;
    platform::json_fields::Read(j, "code", e.code);
    platform::json_fields::Read(j, "lowPrice", e.lowPrice);
}

void to_json(nlohmann::json& j, const LowPriceEntry& e) { j = {{"code", e.code}, {"lowPrice", e.lowPrice}}; }

}  // namespace framework
