#include "framework/level/LevelPacking.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/level/LevelJsonReader.h"
#include "platform/services/Crypto.h"

using namespace framework;

TEST(LevelPackingTest, PackedBoardsDecodeToTheSameBoard) {
    LevelConfig board;
    board.random = {RandomPieceConfig{3, 4}, RandomPieceConfig{30, 1}};
    board.pieces = {LevelItemConfig{{0.5f, -1.25f, -5}, 0, {0, 0, 90}}, LevelItemConfig{{2, 3, 0}, 31, {}}};
    std::optional<LevelConfig> decoded = LevelPacking::Decode(LevelPacking::Pack(board));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, board);
}

TEST(LevelPackingTest, ReadsTheWireNamesWithDefaults) {
    // A random kind given only as a type counts one group; absent vectors are zero.
    const char* json = R"({"random":[{"type":5},{"count":3},null],
        "pieces":[{"pos":{"x":1,"y":2,"z":-6},"type":7,"eulerAngles":{"z":30}},{"type":null}]})";
    std::optional<LevelConfig> board = LevelPacking::Decode(LevelPacking::PackJson(json));
    ASSERT_TRUE(board);
    ASSERT_EQ(board->random.size(), 3u);
    EXPECT_EQ(board->random[0], (RandomPieceConfig{5, 1}));
    EXPECT_EQ(board->random[1], (RandomPieceConfig{1, 3}));
    EXPECT_EQ(board->random[2], (RandomPieceConfig{1, 1}));
    ASSERT_EQ(board->pieces.size(), 2u);
    EXPECT_EQ(board->pieces[0], (LevelItemConfig{{1, 2, -6}, 7, {0, 0, 30}}));
    EXPECT_EQ(board->pieces[1], LevelItemConfig{});
    EXPECT_EQ(board->random[0].ToString(), "Piece_5 - 组数 : 1");
    EXPECT_EQ((RandomPieceConfig{31, 2}).ToString(), "Piece_Chest - 组数 : 2");
}

TEST(LevelPackingTest, TextsThatAreNoBoardGiveTheReason) {
    struct Case {
        std::string packed;
        const char* what;
    };
    const Case cases[] = {
        {"", "empty"},
        {"not base64 at all!", "not Base64"},
        {platform::Crypto::Base64Encode("plain bytes, no gzip"), "not gzip"},
        {LevelPacking::PackJson("{\"pieces\": [1, 2"), "cut JSON"},
        {LevelPacking::PackJson("[1, 2]"), "not an object"},
        {LevelPacking::PackJson("{\"pieces\": [{\"pos\": \"here\"}]}"), "wrong member kind"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(LevelPacking::Decode(c.packed, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(LevelPackingTest, QuickReaderAgreesWithTheGeneralReaderOrLeavesTheDocumentToIt) {
    // Each document is read by both readers; where the quick one takes it, both boards match.
    const char* documents[] = {
        R"({"random":[{"type":5,"count":2}],"pieces":[{"pos":{"x":0.1,"y":-2.5e-3,"z":-6},"type":7,"eulerAngles":{"z":30}}]})",
        R"( { "pieces" : [ { "type" : 3 , "pos" : { "z" : 1E2 , "x" : -0 } } ] , "random" : null } )",
        R"({"pieces":[{"type":1.0}]})",                       // a fraction where an int is wanted
        R"({"pieces":[{"type":true}]})",                      // a flag where an int is wanted
        R"({"pieces":[{"type":4294967297}]})",                // beyond int
        R"({"pieces":[{"pos":{"x":16777217}}]})",             // an integer a float cannot hold
        R"({"pieces":[{"pos":{"x":123456789012345678}}]})",   // longer than a double holds exactly
        R"({"pieces":[{"type":2}],"pieces":[{"type":9}]})",   // a member twice: the last counts
        R"({"name":"caf\u00e9","extra":{"deep":[1,[2,{"a":null}]],"t":true},"pieces":[]})",
        R"({"name":"café","pieces":[{"type":8,"note":"x"}]})",
        "\xEF\xBB\xBF{\"pieces\":[]}",                        // a byte-order mark
        R"({"random":[{"type":-3,"count":0}],"pieces":[{"eulerAngles":{"x":1,"y":2,"z":3,"w":4}}]})",
    };
    for (const char* json : documents) {
        std::optional<LevelConfig> quick = LevelJsonReader::TryRead(json);
        std::optional<LevelConfig> general;
        try {
            general = nlohmann::json::parse(json).get<LevelConfig>();
        } catch (const std::exception&) {
        }
        if (quick) {
            ASSERT_TRUE(general) << json;
            EXPECT_EQ(*quick, *general) << json;
        }
        // Whichever reader takes it, the packed form decodes exactly when the general one reads it.
        std::optional<LevelConfig> decoded = LevelPacking::Decode(LevelPacking::PackJson(json));
        EXPECT_EQ(decoded.has_value(), general.has_value()) << json;
        if (decoded && general) {
            EXPECT_EQ(*decoded, *general) << json;
        }
    }
    // Cut or broken documents are left to the general reader, which reports them.
    for (const char* broken : {R"({"pieces":[{"type":1})", R"({"pieces":[{"type":01}]})", R"({"pieces":[{"type":1,}]})",
                               R"({"pieces":[{"pos":{"x":.5}}]})", "{\"pieces\":[]} x"}) {
        EXPECT_FALSE(LevelJsonReader::TryRead(broken)) << broken;
        EXPECT_FALSE(LevelPacking::Decode(LevelPacking::PackJson(broken))) << broken;
    }
}
