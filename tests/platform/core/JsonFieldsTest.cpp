/*
 * Reads JSON into a struct with one member of each shape the reader handles and checks that
 * numbers are held to the same rule at every depth. A value meant for an integer must be whole and
 * in range wherever it is nested, or the whole read is refused with an exception. Fields left out
 * or null keep their defaults.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/JsonFields.h"

using platform::json_fields::Read;

namespace {

enum class Kind : int { None = 0, Some = 1 };

// A member of each shape the reader walks into.
struct Shapes {
    int count = 0;
    Kind kind = Kind::None;
    std::vector<int> list;
    std::vector<std::array<int, 2>> pairs;
    std::map<std::string, int> byName;
    std::pair<int, int> pair{};
    std::vector<std::map<std::string, std::vector<int>>> deep;
    // Doubles are free of the rule about whole numbers, so 2.5 and 1e300 are accepted here.
    std::vector<double> reals;
};

// Each field starts at its default, so a missing key needs no handling. The first bad value throws
// out of the function, so the caller never gets a half-filled record.
Shapes ReadShapes(const nlohmann::json& j) {
    Shapes s;
    Read(j, "count", s.count);
    Read(j, "kind", s.kind);
    Read(j, "list", s.list);
    Read(j, "pairs", s.pairs);
    Read(j, "byName", s.byName);
    Read(j, "pair", s.pair);
    Read(j, "deep", s.deep);
    Read(j, "reals", s.reals);
    return s;
}

}  // namespace

TEST(JsonFields, WholeNumbersReadAtEveryDepth) {
    // 3.0 and 5.0 are written as fractions but are whole, so they are accepted, and 2147483647 is
    // the largest 32-bit int.
    const auto j = nlohmann::json::parse(R"({
        "count": 3.0, "kind": 1, "list": [1, -2, 2147483647], "pairs": [[0, 100], [1, 5.0]],
        "byName": {"a": 7}, "pair": [4, 5], "deep": [{"x": [1, 2]}], "reals": [2.5, 1e300]})");
    const Shapes s = ReadShapes(j);
    EXPECT_EQ(s.count, 3);
    EXPECT_EQ(s.kind, Kind::Some);
    EXPECT_EQ(s.list, (std::vector<int>{1, -2, 2147483647}));
    EXPECT_EQ(s.pairs, (std::vector<std::array<int, 2>>{{0, 100}, {1, 5}}));
    EXPECT_EQ(s.byName, (std::map<std::string, int>{{"a", 7}}));
    EXPECT_EQ(s.pair, std::make_pair(4, 5));
    ASSERT_EQ(s.deep.size(), 1u);
    EXPECT_EQ(s.deep[0].at("x"), (std::vector<int>{1, 2}));
    EXPECT_EQ(s.reals, (std::vector<double>{2.5, 1e300}));

    // Left out or null: the zero value stays.
    const Shapes empty = ReadShapes(nlohmann::json::parse(R"({"list": null, "pairs": null})"));
    EXPECT_TRUE(empty.list.empty());
    EXPECT_TRUE(empty.pairs.empty());
}

TEST(JsonFields, ANumberThatIsNotWholeOrInRangeRefusesTheRecordAtAnyDepth) {
    // Several values would look harmless if they were merely cut to 32 bits: 4294967297 is 2^32 +
    // 1 and would become 1, and 18446744073709551615 is 2^64 - 1 and would become -1.
    const char* documents[] = {
        R"({"count": 2.9})",
        R"({"count": 4294967297})",
        R"({"kind": -1e300})",
        R"({"list": [1, 2.5]})",
        R"({"list": [-4294967297]})",
        R"({"pairs": [[0, 100], [1666666666666666666666666666666666666, 100]]})",
        R"({"pairs": [[0, 1e10]]})",
        R"({"byName": {"a": 1.5}})",
        R"({"pair": [1, 18446744073709551615]})",
        R"({"deep": [{"x": [1, -1e300]}]})",
        // The wrong kind at depth, and too few values for a pair.
        R"({"list": {"a": 1}})",
        R"({"pairs": [[0]]})",
        R"({"byName": [1]})",
        R"({"list": ["1"]})",
    };
    for (const char* text : documents)
        EXPECT_THROW(ReadShapes(nlohmann::json::parse(text)), nlohmann::json::type_error) << text;
}
