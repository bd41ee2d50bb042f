/*
 * Maps the record to and from a JSON object with the keys level and id.
 */
#include "framework/level/RandomLevelRecord.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonFields.h"

namespace framework {

using platform::json_fields::BeginRecord;
using platform::json_fields::Read;

void from_json(const nlohmann::json& j, RandomLevelRecord& record) {
    // When BeginRecord declines the value, the record keeps what it held.
    if (!BeginRecord(j, "RandomLevelRecord")) return;
    Read(j, "level", record.level);
    Read(j, "id", record.id);
}

void to_json(nlohmann::json& j, const RandomLevelRecord& record) {
    j = {{"level", record.level}, {"id", record.id}};
}

}  // namespace framework

