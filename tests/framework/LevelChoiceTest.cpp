/*
 * Builds short level lists from packed one-piece boards and checks which board a level number
 * gives, which choice is stored and what is logged on failure. Levels within the list are taken by
 * position. Beyond it a loop entry is drawn at random, and the level number and entry id are
 * stored so that a retry gets the same board. A stored choice holds only while its level matches,
 * its id is still listed and its board decodes; otherwise a new draw replaces it. The tests both
 * read and plant that single record, so the order of calls within a test matters.
 */
#include "framework/level/LevelChoice.h"

#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/config/GameCommonConfig.h"
#include "framework/level/LevelPacking.h"
#include "tests/support/TempStore.h"
#include "framework/data/EncryptedPrefs.h"
#include "platform/core/Log.h"

using namespace framework;

namespace {

// A board told apart by its single tile's kind.
LevelConfig Board(int kind) {
    LevelConfig board;
    board.random = {RandomPieceConfig{kind, 2}};
    board.pieces = {LevelItemConfig{{1.5f, -2, static_cast<float>(-kind)}, kind, {0, 0, 45}}};
    return board;
}
// Gives -1 for a board without pieces, which no test uses as a kind, so an empty fallback board
// cannot pass for a real one.
int KindOf(const LevelConfig& board) { return board.pieces.empty() ? -1 : board.pieces[0].type; }

LevelEntry Entry(int id, bool isLoop, int kind) { return LevelEntry{id, isLoop, LevelPacking::Pack(Board(kind))}; }

// Init derives the fixed and loop lists from levels, so it has to run after levels is filled.
GameCommonConfig Common(std::vector<LevelEntry> levels) {
    GameCommonConfig common;
    common.levels = std::move(levels);
    common.Init();
    return common;
}

class LevelChoiceTest : public ::testing::Test {
protected:
    testing_support::TempStore store;
    // The fixed seed makes the draws repeatable, and as each test gets its own fixture, every test
    // starts from the same sequence.
    platform::Random random{42};
    RandomLevelRecord Record() { return LevelChoice::ReadRecord(); }
};

}  // namespace

TEST_F(LevelChoiceTest, InitKeepsAllEntriesAndTheLoopOnesInOrder) {
    GameCommonConfig common = Common({Entry(1, false, 1), Entry(2, true, 2), Entry(3, true, 3)});
    ASSERT_EQ(common.fixedLevelConfig.size(), 3u);
    ASSERT_EQ(common.randomLevelConfig.size(), 2u);
    EXPECT_EQ(common.randomLevelConfig[0].id, 2);
    EXPECT_EQ(common.randomLevelConfig[1].id, 3);
    common.Init();  // rebuilt, not appended
    EXPECT_EQ(common.fixedLevelConfig.size(), 3u);
}

TEST_F(LevelChoiceTest, FixedLevelsThenARememberedLoopLevel) {
    std::vector<LevelEntry> levels;
    // Id, position and kind are all equal here, and entries 8 to 10 are the loop ones, so a kind
    // can be compared directly with a level number or a stored id.
    for (int i = 1; i <= 10; ++i) levels.push_back(Entry(i, i >= 8, i));
    GameCommonConfig common = Common(levels);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(KindOf(common.GetLevelConfig(n, random)), n) << "level " << n;
    EXPECT_EQ(Record().level, -1);  // fixed levels leave the record alone

    int eleven = KindOf(common.GetLevelConfig(11, random));
    EXPECT_GE(eleven, 8);
    EXPECT_EQ(Record().level, 11);
    EXPECT_EQ(Record().id, eleven);
    for (int retry = 0; retry < 10; ++retry) EXPECT_EQ(KindOf(common.GetLevelConfig(11, random)), eleven);

    int twelve = KindOf(common.GetLevelConfig(12, random));
    EXPECT_GE(twelve, 8);
    EXPECT_EQ(Record().level, 12);  // replaced: only the last choice is remembered
    EXPECT_EQ(Record().id, twelve);

    // Level 11 is picked anew now; over a few tries it shows every loop board.
    std::set<int> seen;
    // Asking for level 12 overwrites the single record, so the next request for level 11 finds no
    // match and draws again. With even draws, 40 rounds would miss one of the three boards less
    // than once in a million runs.
    for (int i = 0; i < 40; ++i) {
        common.GetLevelConfig(12, random);
        seen.insert(KindOf(common.GetLevelConfig(11, random)));
    }
    EXPECT_EQ(seen, (std::set<int>{8, 9, 10}));
}

TEST_F(LevelChoiceTest, RememberedIdFindsItsEntryWhateverItsPlace) {
    // Ids differ from both positions and kinds, so a lookup that used the id as an index would
    // fail here.
    GameCommonConfig common = Common({Entry(100, true, 1), Entry(205, true, 2), Entry(310, true, 3)});
    LevelChoice::WriteRecord({7, 310});
    EXPECT_EQ(KindOf(common.GetLevelConfig(7, random)), 3);

    platform::LogCapture log;
    LevelChoice::WriteRecord({7, 999});  // the remote list no longer has it
    int kind = KindOf(common.GetLevelConfig(7, random));
    EXPECT_TRUE(kind >= 1 && kind <= 3);
    EXPECT_EQ(Record().level, 7);
    // Indexed by kind; kinds start at 1, so slot 0 is only a filler.
    const int idOfKind[] = {0, 100, 205, 310};
    EXPECT_EQ(Record().id, idOfKind[kind]);  // picked anew and remembered
    EXPECT_NE(Record().id, 999);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "is gone"));
}

TEST_F(LevelChoiceTest, WithoutLoopEntriesTheListIsPlayedAgain) {
    GameCommonConfig common = Common({Entry(1, false, 1), Entry(2, false, 2), Entry(3, false, 3)});
    struct Case {
        int level, kind;
    };
    // Past the end the position wraps around: level 302 gives (302 - 1) % 3 = 1, the second entry,
    // kind 2.
    for (Case c : {Case{4, 1}, Case{5, 2}, Case{6, 3}, Case{7, 1}, Case{302, 2}})
        EXPECT_EQ(KindOf(common.GetLevelConfig(c.level, random)), c.kind) << "level " << c.level;
}

TEST_F(LevelChoiceTest, LevelNumbersBelowOneAreLevelOne) {
    GameCommonConfig common = Common({Entry(1, false, 1), Entry(2, true, 2)});
    for (int n : {0, -1, -1000}) EXPECT_EQ(KindOf(common.GetLevelConfig(n, random)), 1) << n;
}

TEST_F(LevelChoiceTest, BoardsThatDoNotDecodeAreSkippedAndNeverRemembered) {
    platform::LogCapture log;
    LevelEntry broken{20, true, "not a level"};
    // This text unpacks properly but holds a number where the list of pieces belongs, so it fails
    // at a later stage than the entry above.
    LevelEntry alsoBroken{21, true, LevelPacking::PackJson("{\"pieces\": 5}")};
    GameCommonConfig common = Common({Entry(1, false, 1), broken, alsoBroken, Entry(4, true, 4)});

    // Fixed level 2 does not decode: another board, remembered for the retry.
    int second = KindOf(common.GetLevelConfig(2, random));
    EXPECT_EQ(second, 4);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Level entry 20 does not decode"));
    EXPECT_EQ(KindOf(common.GetLevelConfig(2, random)), 4);

    // Beyond the list only the good loop entry is ever chosen and remembered.
    for (int n = 5; n < 30; ++n) {
        EXPECT_EQ(KindOf(common.GetLevelConfig(n, random)), 4);
        EXPECT_EQ(Record().id, 4);
    }
    // A remembered board that stopped decoding is replaced.
    LevelChoice::WriteRecord({40, 21});
    // Id 21 is still in the list, so this covers a failed decode, not a missing id.
    EXPECT_EQ(KindOf(common.GetLevelConfig(40, random)), 4);
    EXPECT_EQ(Record().id, 4);
}

TEST_F(LevelChoiceTest, NothingToPlayGivesAnEmptyBoard) {
    platform::LogCapture log;
    EXPECT_EQ(Common({}).GetLevelConfig(1, random), LevelConfig{});
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "level list is empty"));
    EXPECT_EQ(Common({LevelEntry{1, true, "!!"}}).GetLevelConfig(3, random), LevelConfig{});
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "No level of the list decodes"));
    // Neither failed request wrote a record, so a later request is not tied to an entry that
    // cannot be played.
    EXPECT_EQ(Record().level, -1);
}

TEST_F(LevelChoiceTest, DamagedStoredChoiceReadsAsNone) {
    platform::LogCapture log;
    EncryptedPrefs::SetString(RandomLevelRecord::kStoreKey, "{broken");
    EXPECT_EQ(Record().level, -1);
    EXPECT_EQ(Record().id, -1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"RandomLevel\" cannot be read"));
    LevelChoice::WriteRecord({11, 205});
    // Both sides are parsed so that member order and spacing do not matter. The key is spelled out
    // to pin the name under which existing players' choices are stored.
    EXPECT_EQ(nlohmann::json::parse(EncryptedPrefs::GetString("RandomLevel")),
              nlohmann::json::parse(R"({"level":11,"id":205})"));
}
