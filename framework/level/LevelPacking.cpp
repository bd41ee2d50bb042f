/*
 * Turns a board into its packed text and back. Pack dumps the JSON and PackJson compresses and
 * encodes it; Decode undoes both and hands the text to ReadBoardJson, which tries the fast reader
 * before the general one.
 */
#include "framework/level/LevelPacking.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "framework/level/LevelJsonReader.h"
#include "platform/services/Crypto.h"
#include "sdk/crypto/StringCategory.h"

namespace framework {

std::string LevelPacking::PackJson(std::string_view boardJson) {
    return platform::Crypto::Base64Encode(platform::Crypto::GzipCompress(boardJson));
}

std::string LevelPacking::Pack(const LevelConfig& board) { return PackJson(nlohmann::json(board).dump()); }

// Writes error only on failure; after a success the caller's string still holds what it held
// before.
std::optional<LevelConfig> LevelPacking::Decode(std::string_view packed, std::string* error) {
    std::string text;
    try {
        text = sdk::StringCategory::Decompress(packed, true);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    return ReadBoardJson(text, error);
}

std::optional<LevelConfig> LevelPacking::ReadBoardJson(std::string_view json, std::string* error) {
    // A refusal here is not yet an error: the general parser below decides, and its exceptions
    // supply the message.
    if (std::optional<LevelConfig> board = LevelJsonReader::TryRead(json)) return board;
    try {
        LevelConfig board;
        platform::ParseJsonOrThrow(json).get_to(board);
        return board;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace framework
