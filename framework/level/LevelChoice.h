#pragma once
// Which board a level number plays: the list's own entry while the number lies within the
// list, beyond it a loop entry drawn at random and remembered for retries of that number.
// A board that does not decode is logged and another one is played; with no loop entries
// the list is played again from the start.

#include <vector>

#include "framework/level/LevelConfig.h"
#include "framework/level/LevelEntry.h"
#include "framework/level/RandomLevelRecord.h"
#include "platform/core/Random.h"

namespace framework {

class LevelChoice {
public:
    // fixed: every entry in play order; loop: the entries that may be played again.
    // An empty board only when no entry at all decodes (logged).
    static LevelConfig GetLevelConfig(const std::vector<LevelEntry>& fixed, const std::vector<LevelEntry>& loop,
                                      int levelNumber, platform::Random& random);

    // The remembered choice (an encrypted entry); level -1, id -1 when absent or
    // unreadable (logged).
    static RandomLevelRecord ReadRecord();
    static void WriteRecord(const RandomLevelRecord& record);
};

}  // namespace framework
