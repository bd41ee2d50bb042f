/*
 * Picks the board for a level number by trying sources in order until one decodes: the list's own
 * entry, the board remembered for this number, a random loop entry, then the list again in a
 * circle. One BoardDecoder serves the whole request, so an entry that failed at one stage is not
 * decoded again at a later one. Only the last two stages write the record, which is what makes a
 * retry of the number show the same board.
 */
#include "framework/level/LevelChoice.h"

#include <optional>
#include <set>
#include <string>


#include "framework/data/EncryptedPrefs.h"
#include "framework/level/LevelPacking.h"
#include "platform/core/Log.h"

namespace framework {
namespace {

// The result points into entries, so it is valid only while that vector is unchanged.
const LevelEntry* FindById(const std::vector<LevelEntry>& entries, int id) {
    for (const LevelEntry& entry : entries)
        if (entry.id == id) return &entry;
    return nullptr;
}

// Decodes entries for one request, remembering which failed so none is tried twice.
class BoardDecoder {
public:
    std::optional<LevelConfig> Try(const LevelEntry& entry) {
        // Failures are kept by id, so an entry that appears in both the fixed and the loop list
        // counts as the same one.
        if (failed_.count(entry.id)) return std::nullopt;
        std::string error;
        std::optional<LevelConfig> board = LevelPacking::Decode(entry.levelConfig, &error);
        if (!board) {
            failed_.insert(entry.id);
            platform::Log::Error("Level entry " + std::to_string(entry.id) + " does not decode (" + error +
                                 "); another level is played");
        }
        return board;
    }
    bool Failed(const LevelEntry& entry) const { return failed_.count(entry.id) != 0; }

private:
    std::set<int> failed_;
};

}  // namespace

RandomLevelRecord LevelChoice::ReadRecord() {
    return EncryptedPrefs::GetObject<RandomLevelRecord>(RandomLevelRecord::kStoreKey, RandomLevelRecord{});
}

void LevelChoice::WriteRecord(const RandomLevelRecord& record) {
    EncryptedPrefs::SetObject(RandomLevelRecord::kStoreKey, record);
}

LevelConfig LevelChoice::GetLevelConfig(const std::vector<LevelEntry>& fixed, const std::vector<LevelEntry>& loop,
                                        int levelNumber, platform::Random& random) {
    if (levelNumber < 1) {
        platform::Log::Warning("Level number " + std::to_string(levelNumber) + " is below 1; level 1 is played");
        levelNumber = 1;
    }
    if (fixed.empty()) {
        platform::Log::Error("The level list is empty; an empty board is played");
        return {};
    }
    BoardDecoder decoder;
    const std::size_t count = fixed.size();
    const auto number = static_cast<std::size_t>(levelNumber);
    // Level numbers start at 1 and indexes at 0. A board found here leaves the record untouched.
    if (number <= count)
        if (auto board = decoder.Try(fixed[number - 1])) return *board;

    // Beyond the list (or in place of a board that did not decode): the board shown the
    // last time this number was played, if it is still there.
    RandomLevelRecord record = ReadRecord();
    // There is a single record, holding the last substituted number; for any other number it is
    // passed over and later overwritten.
    if (record.level == levelNumber) {
        if (const LevelEntry* remembered = FindById(fixed, record.id)) {
            if (auto board = decoder.Try(*remembered)) return *board;
        } else {
            platform::Log::Warning("The board remembered for level " + std::to_string(levelNumber) + " (id " +
                                   std::to_string(record.id) + ") is gone; picking anew");
        }
    }

    // Called only with a board that has decoded, so a failing entry is never remembered.
    auto remember = [&](const LevelEntry& entry, LevelConfig board) {
        WriteRecord({levelNumber, entry.id});
        return board;
    };

    std::vector<const LevelEntry*> candidates;
    for (const LevelEntry& entry : loop)
        if (!decoder.Failed(entry)) candidates.push_back(&entry);
    while (!candidates.empty()) {
        // The upper bound has to be exclusive, as the result is used directly as an index.
        auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())));
        const LevelEntry& entry = *candidates[pick];
        if (auto board = decoder.Try(entry)) return remember(entry, std::move(*board));
        // Dropping the failed pick means each round has one candidate fewer, so the loop ends even
        // if none decodes.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }

    // No loop level to play: go round the list again.
    if (loop.empty()) platform::Log::Warning("No level is marked to loop; the list is played again from the start");
    for (std::size_t step = 0; step < count; ++step) {
        // With 5 entries, number 7 starts at index (7 - 1) % 5 = 1, the second entry, and wraps
        // round until each has been tried once. For a number within the list, the first step is
        // the entry that already failed and is skipped.
        const LevelEntry& entry = fixed[(number - 1 + step) % count];
        if (decoder.Failed(entry)) continue;
        if (auto board = decoder.Try(entry)) return remember(entry, std::move(*board));
    }
    platform::Log::Error("No level of the list decodes; an empty board is played");
    return {};
}

}  // namespace framework
