/*
 * Exercises typed preferences kept in an encrypted form in the key-value store, and what happens
 * to entries that cannot be read. An ordinary entry has an encrypted name behind "ENC-" and a
 * value made of a one-character type tag and encrypted text; enums, plain bools and time spans sit
 * under their plain names. Tests write through EncryptedPrefs and then look at, or damage, the raw
 * entry through Store(). A failed read gives the default and changes nothing, while the next write
 * first moves the old entry to a name ending in "_unreadable". Closing the default store stands
 * for the end of a run.
 */
#include "framework/data/EncryptedPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/data/ValueCipher.h"
#include "framework/game/PropType.h"
#include "platform/core/Log.h"
#include "platform/services/Crypto.h"
#include "platform/services/Files.h"
#include "platform/services/KeyValueStore.h"
#include "tests/support/StoreDamage.h"
#include "tests/support/TempDir.h"

using framework::EncryptedPrefs;
using framework::ValueCipher;
using sdk::DateTime;
using sdk::DateTimeKind;

namespace {

// These two structs have no JSON functions of their own, and a header cannot name types from this
// unnamed namespace. That they convert at all shows the framework recognises a vector by its
// members.
struct Vector2 {
    float x, y;
};
struct Vector3Int {
    int x, y, z;
};
// The level starts at -1, so a record that was never filled differs from the ones the tests store
// or pass as defaults.
struct Record {
    int level = -1;
    std::string name;
    Vector2 pos{};
    std::vector<Vector3Int> cells;
    bool operator==(const Record& o) const {
        return level == o.level && name == o.name && pos.x == o.pos.x && pos.y == o.pos.y && cells.size() == o.cells.size();
    }
};
// The JSON library finds this pair by argument-dependent lookup, so both functions must stay in
// the same namespace as Record.
void to_json(nlohmann::json& j, const Record& r) { j = {{"level", r.level}, {"name", r.name}, {"pos", r.pos}, {"cells", r.cells}}; }
// A missing member or one of the wrong type throws here. GetObject turns that into its default, as
// the "seven" case further down shows.
void from_json(const nlohmann::json& j, Record& r) {
    j.at("level").get_to(r.level);
    j.at("name").get_to(r.name);
    r.pos = j.at("pos").get<Vector2>();
    r.cells = j.at("cells").get<std::vector<Vector3Int>>();
}

// Gives each test a store of its own in a temporary directory.
class EncryptedPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory is set before the default store is closed, so the next use of the store
        // opens its file in the new place.
        platform::Files::SetDataDirectory(dir.path());
        platform::KeyValueStore::CloseDefault();
    }
    void TearDown() override {
        // Closed first, while the directory still exists: the dir member is destroyed, and its
        // files with it, only after TearDown.
        platform::KeyValueStore::CloseDefault();
        platform::Files::SetDataDirectory({});
    }
    // Only closes the store; the next call that needs it opens the file again, so later reads see
    // what was really saved.
    void Reopen() { platform::KeyValueStore::CloseDefault(); }
    platform::KeyValueStore& Store() { return platform::KeyValueStore::Default(); }
    testing_support::TempDir dir;
};

}  // namespace

TEST_F(EncryptedPrefsTest, EveryTypeRoundTripsAcrossReopening) {
    // The fractional second makes the tick comparison below cover more than whole seconds. The
    // three dates carry different kinds, because the kind has to survive as well.
    const auto utc = DateTime::FromParts(2024, 5, 1, 13, 45, 10, DateTimeKind::Utc).AddSeconds(0.1234567);
    const auto local = DateTime::FromParts(2023, 12, 31, 23, 59, 59, DateTimeKind::Local);
    const auto unspecified = DateTime::FromParts(2020, 2, 29, 6, 0, 0);
    Record record{7, "seven", {1.5f, -2.25f}, {{1, 2, 3}}};

    EncryptedPrefs::SetInt("int", std::numeric_limits<int>::min());
    EncryptedPrefs::SetFloat("float", -0.1f);
    EncryptedPrefs::SetString("string", "héllo | world");
    EncryptedPrefs::SetString("empty", "");
    EncryptedPrefs::SetBool("bool", true);
    EncryptedPrefs::SetObject("object", record);
    // A null pointer is a value like any other: it is stored, and reading it gives null rather
    // than the fallback. The empty string above follows the same rule.
    EncryptedPrefs::SetObject("null", std::shared_ptr<Record>{});
    EncryptedPrefs::SetObject("map", std::map<int, double>{{1, 2.5}});
    EncryptedPrefs::SetDateTime("utc", utc);
    EncryptedPrefs::SetDateTime("local", local);
    EncryptedPrefs::SetDateTime("unspecified", unspecified);
    EncryptedPrefs::SetPlainBool("plain", true);
    EncryptedPrefs::SetEnum("enum", framework::PropType::Shuffle);
    Reopen();

    EXPECT_EQ(EncryptedPrefs::GetInt("int", 0), std::numeric_limits<int>::min());
    // Compared exactly, not within a tolerance: a float has to come back with the same value.
    EXPECT_EQ(EncryptedPrefs::GetFloat("float", 0), -0.1f);
    EXPECT_EQ(EncryptedPrefs::GetString("string", "d"), "héllo | world");
    EXPECT_EQ(EncryptedPrefs::GetString("empty", "default"), "");
    EXPECT_TRUE(EncryptedPrefs::GetBool("bool", false));
    EXPECT_EQ(EncryptedPrefs::GetObject<Record>("object"), record);
    auto fallback = std::make_shared<Record>();
    EXPECT_EQ(EncryptedPrefs::GetObject<std::shared_ptr<Record>>("null", fallback), nullptr);
    EXPECT_EQ((EncryptedPrefs::GetObject<std::map<int, double>>("map")).at(1), 2.5);
    for (auto [key, date] : {std::pair{"utc", utc}, {"local", local}, {"unspecified", unspecified}}) {
        auto back = EncryptedPrefs::GetDateTime(key, DateTime::MinValue());
        EXPECT_EQ(back.ticks, date.ticks) << key;
        EXPECT_EQ(back.kind, date.kind) << key;
    }
    EXPECT_TRUE(EncryptedPrefs::GetPlainBool("plain", false));
    EXPECT_EQ(EncryptedPrefs::GetEnum("enum", framework::PropType::Back), framework::PropType::Shuffle);
    EXPECT_EQ(EncryptedPrefs::GetInt("absent", 11), 11);
}

// Decrypts with an outside tool, so a matching mistake in the program's own encrypting and
// decrypting cannot hide. It also pins the stored format, which existing saves depend on.
TEST_F(EncryptedPrefsTest, StoredFormDecryptsWithTheOpensslCommandLine) {
    EncryptedPrefs::SetString("Account", "player@example.com");
    EncryptedPrefs::SetInt("Level", 258);
    std::string keyHex = testing_support::Hex(std::string(ValueCipher::KeyText()));
    // The -A flag takes the Base64 as one line and -K takes the key in hex. ECB mode uses no
    // initialisation vector, so none is passed.
    auto decrypt = [&](const std::string& base64) {
        return testing_support::RunCommand("printf '%s' '" + base64 + "' | openssl enc -d -aes-256-ecb -base64 -A -K " + keyHex);
    };
    std::string storedKey = EncryptedPrefs::StoredKey("Account");
    ASSERT_EQ(storedKey.rfind("ENC-", 0), 0u);
    // Four characters are skipped to get past "ENC-".
    EXPECT_EQ(decrypt(storedKey.substr(4)), "Account");
    std::string value = Store().GetString(storedKey);
    ASSERT_EQ(value[0], '2');
    EXPECT_EQ(decrypt(value.substr(1)), "player@example.com");

    std::string level = Store().GetString(EncryptedPrefs::StoredKey("Level"));
    // Tag 1 marks an int and tag 2, above, a string. A string is encrypted as it is, whereas an
    // int is first turned into four bytes and then Base64, so it needs one more decoding step.
    ASSERT_EQ(level[0], '1');
    auto bytes = platform::Crypto::Base64Decode(decrypt(level.substr(1)));
    ASSERT_TRUE(bytes);
    // The explicit length of 4 is needed because the literal contains zero bytes; without it the
    // expected string would end after two.
    EXPECT_EQ(*bytes, std::string("\x02\x01\x00\x00", 4));  // 258, little-endian
}

// Equal names must encrypt equally, since an entry is found by computing its stored key again.
// With a varying result the second SetInt would add a row instead of replacing the first.
TEST_F(EncryptedPrefsTest, SameNameSameStoredKeyAndRewritesReplace) {
    EXPECT_EQ(EncryptedPrefs::StoredKey("Level"), EncryptedPrefs::StoredKey("Level"));
    EXPECT_NE(EncryptedPrefs::StoredKey("Level"), EncryptedPrefs::StoredKey("Level2"));
    EncryptedPrefs::SetInt("Level", 1);
    EncryptedPrefs::SetInt("Level", 2);
    EXPECT_EQ(EncryptedPrefs::GetInt("Level", 0), 2);
}

TEST_F(EncryptedPrefsTest, UndecodableEntriesGiveTheDefaultAndStayAsTheyAre) {
    EncryptedPrefs::SetString("Name", "text");
    const std::string stringEntry = Store().GetString(EncryptedPrefs::StoredKey("Name"));
    // Each case breaks a different stage of reading an int. The five bytes of "short" do not fill
    // a 16-byte AES block; the plain string entry is sound but has tag 2; "ab" decrypts and
    // decodes well but gives two bytes where an int needs four.
    struct Case {
        const char* what;
        std::string stored;
    } cases[] = {
        {"bad Base64", "1!!!not base64"},
        {"partial block", "1" + platform::Crypto::Base64Encode("short")},
        {"foreign tag", "9" + stringEntry.substr(1)},
        {"tag of another type", stringEntry},
        {"too few bytes", "1" + ValueCipher::Encrypt(platform::Crypto::Base64Encode("ab"))},
        {"inner text not Base64", "1" + ValueCipher::Encrypt("%%%")},
    };
    for (auto& c : cases) {
        // Every case gets its own name because the error is logged once per key; with a shared
        // name only the first case would log.
        const std::string name = std::string("Level ") + c.what;
        const std::string key = EncryptedPrefs::StoredKey(name);
        // Written straight to the store, since EncryptedPrefs would only produce a sound entry.
        Store().SetString(key, c.stored);
        platform::LogCapture capture;
        EXPECT_EQ(EncryptedPrefs::GetInt(name, 77), 77) << c.what;
        EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, name)) << c.what;
        // Logged once per key and run, not on every read.
        capture.Clear();
        EXPECT_EQ(EncryptedPrefs::GetInt(name, 77), 77) << c.what;
        EXPECT_TRUE(capture.Lines().empty()) << c.what;
        EXPECT_EQ(Store().GetString(key), c.stored) << c.what;
    }
    // Damaged objects, dates and enum names alike.
    EncryptedPrefs::SetString("obj", "{not json");
    EXPECT_EQ(EncryptedPrefs::GetObject<Record>("obj", Record{3}).level, 3);
    EncryptedPrefs::SetString("obj", R"({"level":"seven"})");
    // This text is valid JSON, but its level is not a number, so the failure comes from from_json
    // and not from the parser. The answer is again the caller's record.
    EXPECT_EQ(EncryptedPrefs::GetObject<Record>("obj", Record{4}).level, 4);
    EncryptedPrefs::SetString("date", "yesterday");
    EXPECT_EQ(EncryptedPrefs::GetDateTime("date", DateTime::Epoch()), DateTime::Epoch());
    // Enums are stored as their plain member name, so the damaged text goes under the unencrypted
    // key.
    Store().SetString("CurSelectType", "PayPa\x01");
    platform::LogCapture capture;
    EXPECT_EQ(EncryptedPrefs::GetEnum("CurSelectType", framework::PropType::Remove), framework::PropType::Remove);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "CurSelectType"));
    EXPECT_EQ(Store().GetString("CurSelectType"), "PayPa\x01");
}

TEST_F(EncryptedPrefsTest, AnUnreadableEntryIsSetAsideBeforeItIsReplaced) {
    // A damaged one-character type tag, an entry that does not decrypt, text that is not
    // the JSON asked for: each survives the next write under "<key>_unreadable".
    EncryptedPrefs::SetString("Currency", R"({"0": 12.5})");
    const std::string intact = Store().GetString(EncryptedPrefs::StoredKey("Currency"));
    // Only the tag changes and the encrypted part stays intact, so the copy kept aside still holds
    // the whole old value.
    const std::string damagedTag = "7" + intact.substr(1);
    Store().SetString(EncryptedPrefs::StoredKey("Currency"), damagedTag);
    EXPECT_EQ(EncryptedPrefs::GetString("Currency", "none"), "none");
    EncryptedPrefs::SetString("Currency", R"({"0": 1})");
    // The copy is the raw entry, byte for byte, under the encrypted form of the longer name.
    EXPECT_EQ(Store().GetString(EncryptedPrefs::StoredKey("Currency_unreadable")), damagedTag);

    // Written over without a read first: the write looks before it replaces.
    Store().SetString(EncryptedPrefs::StoredKey("Level"), "1garbage");
    EncryptedPrefs::SetInt("Level", 3);
    EXPECT_EQ(Store().GetString(EncryptedPrefs::StoredKey("Level_unreadable")), "1garbage");
    EXPECT_EQ(EncryptedPrefs::GetInt("Level"), 3);

    // Text that decrypts but is no JSON of the type: the copy still reads back as text.
    EncryptedPrefs::SetString("obj", "{not json");
    EXPECT_EQ(EncryptedPrefs::GetObject<Record>("obj", Record{3}).level, 3);
    // The entry is a sound string, but it fails as a Record, and that is what counts for an object
    // write.
    EncryptedPrefs::SetObject("obj", Record{5});
    EXPECT_EQ(EncryptedPrefs::GetString("obj_unreadable"), "{not json");

    // An enum name that names no member, a plain entry.
    Store().SetString("CurSelectType", "PayPa\x01");
    EXPECT_EQ(EncryptedPrefs::GetEnum("CurSelectType", framework::PropType::Remove), framework::PropType::Remove);
    EncryptedPrefs::SetEnum("CurSelectType", framework::PropType::Back);
    // The copy of a plain entry gets a plain name too.
    EXPECT_EQ(Store().GetString("CurSelectType_unreadable"), "PayPa\x01");

    // In a later run, a second damaged value never replaces the first copy.
    Reopen();
    EncryptedPrefs::UseStore(nullptr);
    Store().SetString(EncryptedPrefs::StoredKey("Currency"), "2damaged again");
    (void)EncryptedPrefs::GetString("Currency");
    EncryptedPrefs::SetString("Currency", "{}");
    // The first copy stays and the newer one takes the suffix "_2". Reusing the name would destroy
    // the older value, which may be the more useful of the two.
    EXPECT_EQ(Store().GetString(EncryptedPrefs::StoredKey("Currency_unreadable")), damagedTag);
    EXPECT_EQ(Store().GetString(EncryptedPrefs::StoredKey("Currency_unreadable_2")), "2damaged again");

    // A readable entry is replaced with no copy.
    EncryptedPrefs::SetInt("Fine", 1);
    EncryptedPrefs::SetInt("Fine", 2);
    EXPECT_FALSE(Store().HasKey(EncryptedPrefs::StoredKey("Fine_unreadable")));
}

// A row whose value lost its SQLite type (text turned into a blob of the same bytes) is
// unreadable, not absent: a read gives the default, and the first write over it, with or
// without a read before, keeps its bytes aside.
TEST_F(EncryptedPrefsTest, ARowOfTheWrongTypeIsKeptAsideBeforeItIsReplaced) {
    // The row is altered in the SQLite file itself, behind the store's back, so the test needs the
    // file's path.
    const auto file = dir / platform::KeyValueStore::kDefaultFileName;
    EncryptedPrefs::SetString("Currency", R"({"0": 12.5})");
    EncryptedPrefs::SetInt("Level", 9);
    EncryptedPrefs::SetEnum("CurSelectType", framework::PropType::Remove);
    // The raw texts are taken while the rows are still sound, to compare with the copies later.
    const std::string currency = Store().GetString(EncryptedPrefs::StoredKey("Currency"));
    const std::string level = Store().GetString(EncryptedPrefs::StoredKey("Level"));
    // The store must be closed before the helper changes the file, so that the next read opens it
    // afresh and meets the damaged rows.
    Reopen();  // a later run finds the rows damaged
    for (const std::string& key : {EncryptedPrefs::StoredKey("Currency"), EncryptedPrefs::StoredKey("Level"),
                                   std::string("CurSelectType")})
        ASSERT_TRUE(testing_support::TurnRowIntoBlob(file, key)) << key;

    platform::LogCapture capture;
    EXPECT_EQ(EncryptedPrefs::GetString("Currency", "none"), "none");
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "\"Currency\" cannot be read"));
    EncryptedPrefs::SetString("Currency", R"({"0": 1})");
    // The bytes come back as text, not as a blob, so the copy can be decrypted again: the next
    // line reads the old 12.5 from it.
    EXPECT_EQ(Store().GetString(EncryptedPrefs::StoredKey("Currency_unreadable")), currency);
    EXPECT_EQ(EncryptedPrefs::GetString("Currency_unreadable"), R"({"0": 12.5})");
    EXPECT_EQ(EncryptedPrefs::GetString("Currency"), R"({"0": 1})");

    EncryptedPrefs::SetInt("Level", 3);  // no read first
    // The int written in the earlier run is still readable under the new name, although this entry
    // was replaced without being read.
    EXPECT_EQ(EncryptedPrefs::GetInt("Level_unreadable"), 9);
    EXPECT_EQ(Store().GetString(EncryptedPrefs::StoredKey("Level_unreadable")), level);

    EXPECT_EQ(EncryptedPrefs::GetEnum("CurSelectType", framework::PropType::Back), framework::PropType::Back);
    EncryptedPrefs::SetEnum("CurSelectType", framework::PropType::Shuffle);
    EXPECT_EQ(Store().GetString("CurSelectType_unreadable"), "Remove");
}

// The copy made before a write goes with the write when its transaction rolls back; the
// entry is then still unreadable, and the next write keeps it aside after all.
TEST_F(EncryptedPrefsTest, ACopyRolledBackWithItsTransactionIsMadeAgainByTheNextWrite) {
    // Run once with a write alone and once with a read before it, because a failed read must not
    // change what the next write does. Separate names keep the two rounds apart.
    for (bool readFirst : {false, true}) {
        const std::string name = readFirst ? "Read Level" : "Level";
        const std::string aside = EncryptedPrefs::StoredKey(name + EncryptedPrefs::kUnreadableSuffix);
        Store().SetString(EncryptedPrefs::StoredKey(name), "1garbage");
        if (readFirst) {
            EXPECT_EQ(EncryptedPrefs::GetInt(name, 5), 5);
        }
        // The exception leaves the inner transaction and passes through the outer one, so the
        // SetInt and the copy it made are both undone.
        EXPECT_THROW(EncryptedPrefs::Transaction([&] {
                         EncryptedPrefs::SetInt(name, 3);
                         EncryptedPrefs::Transaction([&] { throw std::runtime_error("refused"); });
                     }),
                     std::runtime_error);
        EXPECT_EQ(Store().GetString(EncryptedPrefs::StoredKey(name)), "1garbage") << name;
        EXPECT_FALSE(Store().HasKey(aside)) << name;
        // The entry must be judged again here. If the program still remembered the copy as made,
        // this write would replace the only remaining "1garbage".
        EncryptedPrefs::SetInt(name, 4);
        EXPECT_EQ(Store().GetString(aside), "1garbage") << name;
        EXPECT_EQ(EncryptedPrefs::GetInt(name), 4) << name;
    }
    // A committed transaction keeps its copy, and the next write makes none.
    Store().SetString(EncryptedPrefs::StoredKey("Wheel"), "1garbage");
    EXPECT_TRUE(EncryptedPrefs::Transaction([] { EncryptedPrefs::SetInt("Wheel", 1); }));
    EXPECT_EQ(Store().GetString(EncryptedPrefs::StoredKey("Wheel_unreadable")), "1garbage");
    // By now the entry holds a sound 1, so it is replaced without a second copy.
    EncryptedPrefs::SetInt("Wheel", 2);
    EXPECT_FALSE(Store().HasKey(EncryptedPrefs::StoredKey("Wheel_unreadable_2")));
}

// A write without a read judges the entry by what the writer's type reads: a sound entry of
// another type is unreadable as this one, and is kept aside before it is replaced.
TEST_F(EncryptedPrefsTest, AWriteKeepsAsideAnEntryItsTypeCannotRead) {
    EncryptedPrefs::SetString("Level", "twelve");
    EncryptedPrefs::SetFloat("Ratio", 0.5f);
    // After reopening, the writes below have only the stored entries to go by.
    Reopen();
    EncryptedPrefs::SetInt("Level", 12);
    EncryptedPrefs::SetBool("Ratio", true);
    // The copies keep their original tags and so still read as the string and the float they were.
    EXPECT_EQ(EncryptedPrefs::GetString("Level_unreadable"), "twelve");
    EXPECT_EQ(EncryptedPrefs::GetFloat("Ratio_unreadable"), 0.5f);
    EXPECT_EQ(EncryptedPrefs::GetInt("Level"), 12);
    EXPECT_TRUE(EncryptedPrefs::GetBool("Ratio"));
}

TEST_F(EncryptedPrefsTest, PlainBoolAndDecryptAnyItem) {
    EXPECT_TRUE(EncryptedPrefs::GetPlainBool("First Completion_1", true));
    // A plain bool is a number in the store, and any value other than 0, here 5, reads as true.
    Store().SetInt("five", 5);
    EXPECT_TRUE(EncryptedPrefs::GetPlainBool("five", false));
    EncryptedPrefs::SetPlainBool("off", false);
    EXPECT_FALSE(EncryptedPrefs::GetPlainBool("off", true));

    EncryptedPrefs::SetFloat("f", 2.5f);
    EncryptedPrefs::SetBool("b", true);
    auto storedKey = EncryptedPrefs::StoredKey("f");
    // The caller gives the stored key and the raw value but no type; the tag decides which member
    // of the returned variant is set.
    auto f = EncryptedPrefs::DecryptAnyItem(storedKey, Store().GetString(storedKey));
    ASSERT_TRUE(f);
    EXPECT_EQ(std::get<float>(*f), 2.5f);
    auto b = EncryptedPrefs::DecryptAnyItem(EncryptedPrefs::StoredKey("b"), Store().GetString(EncryptedPrefs::StoredKey("b")));
    EXPECT_TRUE(std::get<bool>(*b));
    platform::LogCapture capture;
    // No type has tag 7, so the result is empty and the message is logged.
    EXPECT_FALSE(EncryptedPrefs::DecryptAnyItem(storedKey, "7abc"));
    EXPECT_TRUE(capture.Contains("Could not decrypt item, no match found in known encrypted key prefixes"));
}

// Days and the fraction appear only when they are not zero. 90061 seconds are 86400 + 3600 + 60 +
// 1, hence one day, one hour, one minute and one second. A negative span has a single sign in
// front.
TEST_F(EncryptedPrefsTest, TimeSpanText) {
    using Ticks = EncryptedPrefs::Ticks;
    EXPECT_EQ(EncryptedPrefs::TimeSpanText(Ticks{0}), "00:00:00");
    EXPECT_EQ(EncryptedPrefs::TimeSpanText(std::chrono::seconds(90061)), "1.01:01:01");
    EXPECT_EQ(EncryptedPrefs::TimeSpanText(-std::chrono::milliseconds(1500)), "-00:00:01.5000000");
    EncryptedPrefs::SetTimeSpan("span", std::chrono::minutes(5));
    // A time span is stored as plain text under its plain name.
    EXPECT_EQ(Store().GetString("span"), "00:05:00");
}

TEST(VectorJsonConverter, WritesAndReadsVectorsWithOptionalFlooring) {
    EXPECT_TRUE(framework::VectorJsonConverter::CanConvert<Vector2>());
    EXPECT_TRUE(framework::VectorJsonConverter::CanConvert<Vector3Int>());
    EXPECT_FALSE(framework::VectorJsonConverter::CanConvert<Record>());
    EXPECT_EQ(nlohmann::json(Vector3Int{1, -2, 3}).dump(), R"({"x":1,"y":-2,"z":3})");
    // Two decimals are kept by flooring, not by cutting digits off: 1.239 becomes 1.23, but -1.231
    // goes down to -1.24.
    framework::VectorJsonConverter twoDecimals(2);
    auto j = twoDecimals.Write(Vector2{1.239f, -1.231f});
    EXPECT_DOUBLE_EQ(j["x"].get<double>(), 1.23);
    EXPECT_DOUBLE_EQ(j["y"].get<double>(), -1.24);
    // Members are found by name, so their order in the text does not matter.
    auto v = nlohmann::json::parse(R"({"y":4,"x":2.5})").get<Vector2>();
    EXPECT_EQ(v.x, 2.5f);
    EXPECT_EQ(v.y, 4.0f);
    EXPECT_THROW(nlohmann::json::parse(R"({"x":"a"})").get<Vector2>(), nlohmann::json::exception);
}
