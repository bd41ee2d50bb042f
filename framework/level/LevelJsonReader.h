#pragma once
// A direct reader of board JSON into LevelConfig, several times faster than building a
// JSON tree first: boards are read on every level load and are mostly numbers. It takes
// only plainly shaped documents and gives up (none) on anything else, such as escapes in
// texts, a number where it wants an integer, or a byte-order mark; the caller then reads
// the document the general way, so the result and the errors are always the same.

#include <optional>
#include <string_view>

#include "framework/level/LevelConfig.h"

namespace framework {

class LevelJsonReader {
public:
    static std::optional<LevelConfig> TryRead(std::string_view json);
};

}  // namespace framework
