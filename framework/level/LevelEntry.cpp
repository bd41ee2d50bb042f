/*
 * Maps one level list entry to and from a JSON object with the keys id, isLoop and levelConfig;
 * the board text passes through still packed, neither decoded nor checked here.
 */
#include "framework/level/LevelEntry.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonFields.h"

namespace framework {

using platform::json_fields::BeginRecord;
using platform::json_fields::Read;

void from_json(const nlohmann::json& j, LevelEntry& entry) {
    if (!BeginRecord(j, "LevelEntry")) return;
    Read(j, "id", entry.id);
    Read(j, "isLoop", entry.isLoop);
    Read(j, "levelConfig", entry.levelConfig);
}

void to_json(nlohmann::json& j, const LevelEntry& entry) {
    j = {{"id", entry.id}, {"isLoop", entry.isLoop}, {"levelConfig", entry.levelConfig}};
}

}  // namespace framework
