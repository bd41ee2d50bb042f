#pragma once
// One level of the remote level list: its board travels packed (Base64 of a gzip stream
// of the board's JSON, see LevelPacking).

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace framework {

struct LevelEntry {
    int id = 0;
    bool isLoop = false;  // may be played again once the list is used up
    std::string levelConfig;
};

void from_json(const nlohmann::json& j, LevelEntry& entry);
void to_json(nlohmann::json& j, const LevelEntry& entry);

}  // namespace framework
