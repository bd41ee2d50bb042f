#pragma once
// One board as the level data describes it: the bag of kinds for its random tiles and
// every tile with its place and rotation.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace framework {

// A position or a rotation in degrees, written {"x":..,"y":..,"z":..}.
struct LevelVector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const LevelVector3&) const = default;
};

struct RandomPieceConfig {
    int type = 1;   // a PieceType value
    int count = 1;  // groups of three tiles of that kind
    bool operator==(const RandomPieceConfig&) const = default;
    // "<kind name> - 组数 : <count>"
    std::string ToString() const;
};

struct LevelItemConfig {
    LevelVector3 pos;
    int type = 0;  // a PieceType value
    LevelVector3 eulerAngles;
    bool operator==(const LevelItemConfig&) const = default;
};

struct LevelConfig {
    std::vector<RandomPieceConfig> random;
    std::vector<LevelItemConfig> pieces;
    bool operator==(const LevelConfig&) const = default;
};

void from_json(const nlohmann::json& j, LevelVector3& v);
void to_json(nlohmann::json& j, const LevelVector3& v);
void from_json(const nlohmann::json& j, RandomPieceConfig& c);
void to_json(nlohmann::json& j, const RandomPieceConfig& c);
void from_json(const nlohmann::json& j, LevelItemConfig& c);
void to_json(nlohmann::json& j, const LevelItemConfig& c);
void from_json(const nlohmann::json& j, LevelConfig& c);
void to_json(nlohmann::json& j, const LevelConfig& c);

}  // namespace framework
