/*
 * Converts level data to and from JSON. The nlohmann library finds these functions by argument
 * type, so they must stay in the namespace of the structs; reading a LevelConfig thereby reaches
 * the converters of its groups, pieces and vectors. The keys written by each to_json are those its
 * from_json reads, so a key has to change in both.
 */
#include "framework/level/LevelConfig.h"

#include <nlohmann/json.hpp>

#include "framework/level/PieceType.h"
#include "platform/core/JsonFields.h"

namespace framework {

using platform::json_fields::BeginRecord;
using platform::json_fields::Read;

// The count is in groups, not tiles: BoardLayout deals three tiles for each.
std::string RandomPieceConfig::ToString() const { return PieceTypeName(type) + " - 组数 : " + std::to_string(count); }

void from_json(const nlohmann::json& j, LevelVector3& v) {
    // When the record is refused, the target keeps the values it had.
    if (!BeginRecord(j, "vector")) return;
    Read(j, "x", v.x);
    Read(j, "y", v.y);
    Read(j, "z", v.z);
}

void to_json(nlohmann::json& j, const LevelVector3& v) { j = {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

void from_json(const nlohmann::json& j, RandomPieceConfig& c) {
    if (!BeginRecord(j, "RandomPieceConfig")) return;
    Read(j, "type", c.type);
    Read(j, "count", c.count);
}

void to_json(nlohmann::json& j, const RandomPieceConfig& c) { j = {{"type", c.type}, {"count", c.count}}; }

void from_json(const nlohmann::json& j, LevelItemConfig& c) {
    if (!BeginRecord(j, "LevelItemConfig")) return;
    Read(j, "pos", c.pos);
    Read(j, "type", c.type);
    Read(j, "eulerAngles", c.eulerAngles);
}

void to_json(nlohmann::json& j, const LevelItemConfig& c) {
    j = {{"pos", c.pos}, {"type", c.type}, {"eulerAngles", c.eulerAngles}};
}

void from_json(const nlohmann::json& j, LevelConfig& c) {
    if (!BeginRecord(j, "LevelConfig")) return;
    Read(j, "random", c.random);
    Read(j, "pieces", c.pieces);
}

void to_json(nlohmann::json& j, const LevelConfig& c) { j = {{"random", c.random}, {"pieces", c.pieces}}; }

}  // namespace framework
