/*
 * Checks the SDK configuration from the asset file to the values callers see, along with the log
 * switches and the asset lookup that depend on it. The configuration is one shared instance,
 * loaded on first use from the current asset folder; setting it to null makes the next read load
 * again. Getters do not hand out the raw fields: addresses get their scheme from the debug flag,
 * and the MAX key is decrypted with a key derived from the server address. Tests that switch
 * folder or instance have to put the shared state back.
 */
#include "sdk/config/QueltConfig.h"

#include <gtest/gtest.h>

#include "platform/core/AssetDirectory.h"
#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "sdk/config/AssetUtils.h"
#include "sdk/crypto/EncryUtil.h"
#include "sdk/log/QueltLog.h"
#include "tests/support/TempDir.h"

using sdk::QueltConfig;

class QueltConfigTest : public ::testing::Test {
protected:
    // Runs after each test of the fixture, even a failed one, so a replaced folder or instance
    // does not leak into the next.
    void TearDown() override { UsePackedAssets(); }
    // The resource the configuration loads from, in an asset folder of the test's own.
    void Write(const std::string& json) { platform::Files::WriteAtomic(dir / "config" / "QueltConfig.json", json); }
    void UseOwnAssets() {
        platform::AssetDirectory::Set(dir.path());
        // The old instance would go on answering from the previous folder; dropping it forces a
        // load from the new one.
        QueltConfig::SetInstance(nullptr);
    }
    static void UsePackedAssets() {
        platform::AssetDirectory::Set(TT_ASSET_DIR);
        QueltConfig::SetInstance(nullptr);
    }
    testing_support::TempDir dir;
};

// The debug flag decides the scheme, not the stored text: debug gives http, release gives https,
// and a scheme already there is replaced. An empty address still comes back as a bare scheme.
TEST_F(QueltConfigTest, SchemeRule) {
    struct Case {
        const char* stored;
        bool debug;
        const char* expected;
    } cases[] = {
        {"api.example.com", false, "https://api.example.com"},
        {"api.example.com", true, "http://api.example.com"},
        {"https://api.example.com", true, "http://api.example.com"},
        {"https://api.example.com", false, "https://api.example.com"},
        {"http://api.example.com", false, "https://api.example.com"},
        {"http://api.example.com", true, "http://api.example.com"},
        {"httpx.example.com", true, "httpx.example.com"},  // starts with "http" but no scheme
        {"", false, "https://"},
        {"", true, "http://"},
    };
    for (auto& c : cases) EXPECT_EQ(QueltConfig::WithScheme(c.stored, c.debug), c.expected) << c.stored << c.debug;
}

TEST_F(QueltConfigTest, TextFormOfADefaultAssetMasksSecrets) {
    QueltConfig config;
    config.appSecret = "topsecret";
    std::string text = config.ToString();
    EXPECT_EQ(text.rfind("serverUrl: http://,\nstatUrl: http://, \nappKey: , \nappSecret: ******, ", 0), 0u);
    EXPECT_EQ(text.find("topsecret"), std::string::npos);
    EXPECT_NE(text.find("maxAppKey: ******, "), std::string::npos);
    EXPECT_TRUE(text.ends_with("openUnitId: , \ndebug: True, \nprintLog: True"));
}

// The packaged asset is what a player's build carries: debug off, so every address is
// spoken over https, and the release log gate (printLog off: only errors pass).
TEST_F(QueltConfigTest, PackedAssetIsAReleaseConfigurationWithALongEnoughKeyAndLoopbackAddresses) {
    // Relies on the packed folder being current, which is what each TearDown restores.
    auto config = QueltConfig::Instance();
    EXPECT_GT(config->appKey.size(), 7u);
    EXPECT_FALSE(config->debug);
    EXPECT_FALSE(config->printLog);
    // A match at position 0 means the address starts with this text; the port is left open.
    EXPECT_EQ(QueltConfig::ServerUrl().rfind("https://127.0.0.1:", 0), 0u);
    EXPECT_EQ(QueltConfig::StatUrl().rfind("https://127.0.0.1:", 0), 0u);
    EXPECT_FALSE(QueltConfig::IsPlainHttpToRemote(QueltConfig::ServerUrl()));
    EXPECT_FALSE(QueltConfig::IsPlainHttpToRemote(QueltConfig::StatUrl()));
}

TEST_F(QueltConfigTest, AssetFromAnotherFileWithWrongTypedFieldKeepsDefaults) {
    UseOwnAssets();
    // A field of the wrong type costs only itself: debug stays at its default true and nmKey stays
    // empty, while appKey and printLog are still read.
    Write(R"({"appKey": "abcdefgh", "debug": "yes", "printLog": false, "nmKey": 5})");
    platform::LogCapture capture;
    EXPECT_EQ(QueltConfig::AppKey(), "abcdefgh");
    EXPECT_TRUE(QueltConfig::IsDebug());
    EXPECT_FALSE(QueltConfig::IsPrintLog());
    EXPECT_EQ(QueltConfig::NetMarvelKey(), "");
    // The error names the field, so a bad asset can be traced to its entry.
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "\"debug\""));
}

TEST_F(QueltConfigTest, MissingAssetAnswersDefaultsAndIsTriedAgain) {
    UseOwnAssets();
    platform::LogCapture capture;
    EXPECT_EQ(QueltConfig::AppKey(), "");
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "missing"));
    // No SetInstance here: the failed load was not kept, so the next read looks for the file again
    // and finds it.
    Write(R"({"appKey": "later-key"})");
    EXPECT_EQ(QueltConfig::AppKey(), "later-key");
}

TEST_F(QueltConfigTest, PlainHttpToARemoteHostIsWarnedAtLoad) {
    struct Case {
        // Loopback covers localhost in any letter case, the whole 127.x.x.x range, ::1 and the
        // IPv4-mapped form. It has to be the entire host: names that merely begin with 127. or
        // localhost count as remote, and so does the private address 10.0.0.2.
        const char* url;
        bool remote;
    } cases[] = {{"http://api.example.com/x", true}, {"http://127.0.0.1:80", false}, {"http://localhost:9", false},
                 {"http://[::1]:8080", false},       {"https://api.example.com", false}, {"http://user@10.0.0.2", true},
                 {"http://127.example.com/x", true}, {"http://127.0.0.1.evil.example", true},
                 {"http://127.255.3.4:1", false},   {"http://LOCALHOST", false}, {"http://[::ffff:127.0.0.1]", false},
                 {"http://[::2]", true},            {"http://localhost.example", true}};
    for (auto& c : cases) EXPECT_EQ(QueltConfig::IsPlainHttpToRemote(c.url), c.remote) << c.url;

    platform::LogCapture capture;
    UseOwnAssets();
    // The stored https does not help: debug is absent and defaults to true, so the address is
    // used, and warned about, as http.
    Write(R"({"serverUrl": "https://api.example.com", "statUrl": "127.0.0.1:1"})");
    // The load itself gives the warning; no getter is called.
    QueltConfig::Instance();
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "http://api.example.com"));
    // The loopback statUrl is plain http as well but must not be mentioned.
    EXPECT_FALSE(capture.Contains("127.0.0.1"));
}

TEST_F(QueltConfigTest, MaxKeyIsDecryptedWithTheServerKeyOrComesBackAsStored) {
    auto config = std::make_shared<QueltConfig>();
    config->serverUrl = "https://api.example.com";
    // Encrypted under the https address while the configuration, with debug on, speaks http. Both
    // reduce to example.com, so the key is the same.
    config->maxAppKey = sdk::EncryUtil::EncryData("max-sdk-key", "https://api.example.com", sdk::EncryUtil::EntryType::AES);
    QueltConfig::SetInstance(config);
    EXPECT_EQ(QueltConfig::MaxAppKey(), "max-sdk-key");  // debug changes the scheme, not the key
    // A copy with the same server address, so the damaged key text is the only difference.
    auto damaged = std::make_shared<QueltConfig>(*config);
    damaged->maxAppKey = "plain-not-encrypted";
    QueltConfig::SetInstance(damaged);
    platform::LogCapture capture;
    // Hyphens are not in the standard Base64 alphabet, so decryption fails; the stored text comes
    // back and the failure is logged.
    EXPECT_EQ(QueltConfig::MaxAppKey(), "plain-not-encrypted");
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "解密失败："));
    QueltConfig::SetInstance(nullptr);
}

TEST_F(QueltConfigTest, QueltLogFollowsBothSwitches) {
    auto config = std::make_shared<QueltConfig>();
    QueltConfig::SetInstance(config);
    {
        platform::LogCapture capture;
        sdk::QueltLog::Log("info");
        sdk::QueltLog::LogWarning("warn");
        sdk::QueltLog::LogError("error");
        sdk::QueltLog::LogSerialize("json: ", std::vector<int>{1, 2});
        auto lines = capture.Lines();
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0].text, "[Quelt] info");
        EXPECT_EQ(lines[1].level, platform::LogLevel::Warning);
        EXPECT_EQ(lines[2].text, "[Quelt][Error] error");
        // LogSerialize writes its label and the JSON as they are, without the [Quelt] prefix the
        // other calls add.
        EXPECT_EQ(lines[3].text, "json: [1,2]");
    }
    auto quiet = std::make_shared<QueltConfig>();
    quiet->printLog = false;
    QueltConfig::SetInstance(quiet);
    {
        platform::LogCapture capture;
        sdk::QueltLog::Log("info");
        sdk::QueltLog::LogError("error");
        // With printLog off QueltLog holds back errors too, not just information.
        EXPECT_TRUE(capture.Lines().empty());
    }
    // Brings printLog back on, so the silence below can only come from the enabled switch.
    QueltConfig::SetInstance(config);
    sdk::QueltLog::enabled = false;
    {
        platform::LogCapture capture;
        sdk::QueltLog::LogError("error");
        EXPECT_TRUE(capture.Lines().empty());
    }
    // The switch is static and would otherwise mute QueltLog for the tests that follow.
    sdk::QueltLog::enabled = true;
    QueltConfig::SetInstance(nullptr);
}

// Backslashes become forward slashes, a doubled one becoming a single slash. A separator is then
// added unless the path ended in a backslash, which is why a trailing forward slash ends up
// doubled.
TEST(AssetUtilsTest, CleanPathEndsInOneSeparatorAndUsesForwardSlashes) {
    struct Case {
        const char* path;
        const char* cleaned;
    } cases[] = {
        {"Assets/Resources", "Assets/Resources/"},
        {"Assets\\Resources", "Assets/Resources/"},
        {"Assets\\\\Resources\\", "Assets/Resources/"},
        {"Assets/Resources/", "Assets/Resources//"},  // only a trailing backslash counts as one
        {"", "/"},
    };
    for (auto& c : cases) EXPECT_EQ(sdk::AssetUtils::CleanPath(c.path), c.cleaned) << c.path;
}

// The text after the last Resources/ is kept: Resources/Plugins/Resources/Deep/ gives Deep/, not
// Plugins/Resources/Deep/.
TEST(AssetUtilsTest, SubFolderIsWhatLiesBelowTheLastResourcesFolder) {
    struct Case {
        const char* cleaned;
        const char* sub;
    } cases[] = {
        {"Assets/Resources/", ""},
        {"Assets/Resources/Sdk/", "Sdk/"},
        {"Resources/Plugins/Resources/Deep/", "Deep/"},
        {"Assets/Config/", "Assets/Config/"},  // no resources folder: the path as it is
    };
    for (auto& c : cases) EXPECT_EQ(sdk::AssetUtils::SubFolderOf(c.cleaned), c.sub) << c.cleaned;
}

TEST_F(QueltConfigTest, ScriptableObjectsLoadByNameThenFromTheSubFolderOfTheirPath) {
    UseOwnAssets();
    using sdk::AssetUtils;
    // An empty name or an empty path finds nothing; the third call has both, but its file does not
    // exist yet.
    EXPECT_FALSE(AssetUtils::GetScriptableObject<QueltConfig>("", "Assets/Resources"));
    EXPECT_FALSE(AssetUtils::GetScriptableObject<QueltConfig>("QueltConfig", ""));
    EXPECT_FALSE(AssetUtils::GetScriptableObject<QueltConfig>("QueltConfig", "Assets/Resources"));

    platform::Files::WriteAtomic(dir / "config" / "Sdk" / "Keys.json", R"({"appKey": "from-sub-folder"})");
    // Assets/Resources/Sdk is cleaned and cut down to Sdk/, which leads to config/Sdk/Keys.json in
    // the asset folder. There is no Keys.json at the top, so the sub-folder is what answers.
    auto sub = AssetUtils::GetScriptableObject<QueltConfig>("Keys", "Assets/Resources/Sdk", false, false);
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->appKey, "from-sub-folder");

    Write(R"({"appKey": "at-the-top"})");
    platform::Files::WriteAtomic(dir / "config" / "Sdk" / "QueltConfig.json", R"({"appKey": "below"})");
    auto top = AssetUtils::GetScriptableObject<QueltConfig>("QueltConfig", "Assets/Resources/Sdk");
    ASSERT_TRUE(top);
    // Both files exist now, and the plain name is tried before the sub-folder.
    EXPECT_EQ(top->appKey, "at-the-top");

    // Names never reach outside the packed resources.
    platform::Files::WriteAtomic(dir / "Outside.json", R"({"appKey": "outside"})");
    // The file really exists one level above config, so an empty answer shows the name was refused
    // and not just missing.
    EXPECT_FALSE(AssetUtils::GetScriptableObject<QueltConfig>("../Outside", "Assets/Resources"));
    EXPECT_FALSE(AssetUtils::ResourceFile("../../etc/passwd"));

    platform::Files::WriteAtomic(dir / "config" / "Broken.json", "not json");
    platform::LogCapture capture;
    // A file that does not parse gives no object, not one filled with defaults, and the error
    // names the file.
    EXPECT_FALSE(AssetUtils::GetScriptableObject<QueltConfig>("Broken", "Assets/Resources"));
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "Broken.json"));
}
