// The stored withdraw records: the list the withdraw manager loads, element by element as
// it reads them, and each record written back.

#include <nlohmann/json.hpp>

#include "game/economy/WithdrawData.h"
#include "platform/core/JsonText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const nlohmann::json list = platform::ParseJson(fuzz::Text(data, size));
    if (!list.is_array()) return 0;
    for (const nlohmann::json& element : list) {
        try {
            const auto record = element.get<game::WithdrawData>();
            (void)nlohmann::json(record).dump();
        } catch (const std::exception&) {
        }
    }
    return 0;
}
