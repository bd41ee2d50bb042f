#pragma once

#include <nlohmann/json_fwd.hpp>

namespace framework {

// The loop entry last chosen for a level number beyond the list, so a retry of that level
// shows the same board. Kept as JSON in the encrypted store.
struct RandomLevelRecord {
    static constexpr const char* kStoreKey = "RandomLevel";

    int level = -1;
    int id = -1;
};

void from_json(const nlohmann::json& j, RandomLevelRecord& record);
void to_json(nlohmann::json& j, const RandomLevelRecord& record);

}  // namespace framework
