#include "framework/level/LevelPacking.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/services/Crypto.h"
#include "sdk/crypto/StringCategory.h"

namespace framework {

std::string LevelPacking::PackJson(std::string_view boardJson) {
    return platform::Crypto::Base64Encode(platform::Crypto::GzipCompress(boardJson));
}

std::string LevelPacking::Pack(const LevelConfig& board) { return PackJson(nlohmann::json(board).dump()); }

std::optional<LevelConfig> LevelPacking::Decode(std::string_view packed, std::string* error) {
    try {
        std::string text = sdk::StringCategory::Decompress(packed, true);
        LevelConfig board;
        nlohmann::json::parse(text).get_to(board);
        return board;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace framework
