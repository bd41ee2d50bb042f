#pragma once
// The packed form of a board in the level list: the board's UTF-8 JSON, gzip-compressed,
// as Base64 text. Pack makes level texts (for tests, tools and the bundled levels);
// Decode is the one reader of them.

#include <optional>
#include <string>
#include <string_view>

#include "framework/level/LevelConfig.h"

namespace framework {

class LevelPacking {
public:
    static std::string PackJson(std::string_view boardJson);
    static std::string Pack(const LevelConfig& board);

    // The board, or none with the reason in error when the text is not Base64 of a gzip
    // stream of a board's JSON.
    static std::optional<LevelConfig> Decode(std::string_view packed, std::string* error = nullptr);
    // The board from its unpacked JSON text, with the same errors.
    static std::optional<LevelConfig> ReadBoardJson(std::string_view json, std::string* error = nullptr);
};

}  // namespace framework
