/*
 * Checks where the device identifiers come from and how long they last, on the desktop and through
 * the phone's Java bridge. Each test works on a temporary data directory with the default store
 * closed first, so nothing is carried over from the test before. A new launch is played by
 * replacing the device object, in some tests with the store reopened too; an id that survives this
 * must have been stored. The bridge used for the phone holds back its answer until the test gives
 * it, which makes the time between request and answer visible.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/core/Random.h"
#include "platform/services/Files.h"
#include "platform/services/KeyValueStore.h"
#include "platform/vendors/JavaDeviceBridge.h"
#include "sdk/core/QueltSDK.h"
#include "sdk/device/AndroidDeviceInfo.h"
#include "sdk/device/EditorDeviceInfo.h"
#include "sdk/device/QueltDeviceMgr.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

using namespace sdk;

namespace {

// A Java side that answers the unique id only when the test says so.
class FakeBridge : public platform::DesktopDeviceBridge {
public:
    // Counts requests, answered or not. A count that stands still across a relaunch shows that the
    // id came from the store.
    int requests = 0;
    bool failInstallQuery = false;
    void RequestUniqueId() override { ++requests; }
    void Answer(const std::string& id) { AnswerUniqueId(id); }
    bool IsAppInstalled(const std::string&) override {
        // Plays a Java side that fails during the call; AndroidDeviceInfo has to catch this
        // itself.
        if (failInstallQuery) throw std::runtime_error("bridge gone");
        return true;
    }
};

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Files::SetDataDirectory(dir.path());
        // The default store is shared by the whole process. Closing it makes the next use open it
        // anew under the directory set above.
        platform::KeyValueStore::CloseDefault();
    }
    void TearDown() override {
        // The implementation is static and would otherwise take what it knows into the next test.
        QueltDeviceMgr::SetImplementation(nullptr);
        platform::KeyValueStore::CloseDefault();
        platform::Files::SetDataDirectory({});
    }
    testing_support::TempDir dir;
};

}  // namespace

TEST_F(DeviceTest, DesktopUniqueIdHasThePrefixAnswersAtOnceAndIsStableAcrossLaunches) {
    std::string first;
    // The callback writes to a local variable that is read on the next line, so it has to run
    // before GetUniqueID returns.
    QueltDeviceMgr::GetUniqueID([&](const std::string& id) { first = id; });
    ASSERT_EQ(first.rfind(DeviceKeys::kEditorIdPrefix, 0), 0u);
    EXPECT_EQ(first.size(), std::string(DeviceKeys::kEditorIdPrefix).size() + 36);
    EXPECT_EQ(QueltDeviceMgr::gaid(), first);

    // Next launch: a new implementation over the reopened store.
    QueltDeviceMgr::SetImplementation(nullptr);
    platform::KeyValueStore::CloseDefault();
    std::string second;
    QueltDeviceMgr::GetUniqueID([&](const std::string& id) { second = id; });
    EXPECT_EQ(second, first);
}

TEST_F(DeviceTest, DesktopAnswersFixedTextsFalseFlagsAndNoneForUnknownIds) {
    auto& device = QueltDeviceMgr::Instance();
    EXPECT_FALSE(device.idfa() || device.oaid() || device.imei() || device.idfv() || device.androidId());
    EXPECT_FALSE(device.isVpn() || device.isRoot() || device.isIpad() || device.isEmulator() ||
                 device.isNetAgency() || device.getAppInstall("x"));
    EXPECT_EQ(device.VersionCode(), "");
    EXPECT_FALSE(device.getOsVersionName().empty());
    EXPECT_FALSE(QueltDeviceMgr::gaid());  // unknown until the unique id was asked
}

TEST_F(DeviceTest, PrivateIdIsMadeOnceAndRenewedAfterClearingTheStore) {
    std::string first = QueltDeviceMgr::privateId();
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(QueltDeviceMgr::privateId(), first);
    // Only the object is dropped here and the store is kept, so the same id must come back from
    // there.
    QueltDeviceMgr::SetImplementation(nullptr);
    EXPECT_EQ(QueltDeviceMgr::privateId(), first);
    platform::KeyValueStore::Default().DeleteAll();
    // Clearing the store is paired with dropping the object, so that neither can supply the old
    // id.
    QueltDeviceMgr::SetImplementation(nullptr);
    EXPECT_NE(QueltDeviceMgr::privateId(), first);
}

TEST_F(DeviceTest, PhoneAsksTheJavaSideOnceThenAnswersFromTheStore) {
    FakeBridge bridge;
    std::vector<std::string> heard;
    {
        // Lives in its own block, so that it is gone before the relaunched device is built over
        // the same store.
        AndroidDeviceInfo device(bridge);
        device.getUniqueId([&](const std::string& id) { heard.push_back("first:" + id); });
        device.getUniqueId([&](const std::string& id) { heard.push_back("second:" + id); });
        // While no answer has come, a second call asks the Java side again and its callback
        // replaces the first, which is why only "second" is heard below.
        EXPECT_EQ(bridge.requests, 2);
        EXPECT_FALSE(device.gaid());
        bridge.Answer("java-id-1");
        EXPECT_EQ(heard, std::vector<std::string>{"second:java-id-1"});  // only the last caller
        EXPECT_EQ(device.gaid(), "java-id-1");
    }
    AndroidDeviceInfo relaunched(bridge);
    relaunched.getUniqueId([&](const std::string& id) { heard.push_back("relaunch:" + id); });
    // Still two: the stored id answers the relaunched device without a request.
    EXPECT_EQ(bridge.requests, 2);
    EXPECT_EQ(heard.back(), "relaunch:java-id-1");
    EXPECT_FALSE(relaunched.idfa() || relaunched.oaid() || relaunched.imei() || relaunched.idfv());
}

TEST_F(DeviceTest, PhoneInstallQueryFailureIsLoggedAsFalse) {
    FakeBridge bridge;
    AndroidDeviceInfo device(bridge);
    EXPECT_TRUE(device.getAppInstall("com.other"));
    bridge.failInstallQuery = true;
    EXPECT_FALSE(device.getAppInstall("com.other"));
}

TEST_F(DeviceTest, EachInstallationGetsItsOwnDesktopIdAndKeepsIt) {
    // Two fresh installations started with the same seed: the id does not come from the
    // game's random source.
    testing_support::TempDir second;
    // One complete start of an installation: store reopened in its directory, random source
    // seeded, new bridge and device. The store is closed before the directory changes, so the two
    // installations do not share one.
    auto launch = [](const std::filesystem::path& data) {
        platform::KeyValueStore::CloseDefault();
        platform::Files::SetDataDirectory(data);
        // The seed is the same at every launch, so an id drawn from this source would be equal for
        // both installations and fail the comparison below.
        platform::Random::Shared().Seed(42);
        platform::DesktopDeviceBridge bridge;
        AndroidDeviceInfo device(bridge);
        std::string id;
        device.getUniqueId([&](const std::string& answered) { id = answered; });
        return id;
    };
    const std::string first = launch(dir.path());
    const std::string other = launch(second.path());
    EXPECT_TRUE(std::regex_match(first, std::regex("^desktop-[0-9a-f]{32}$"))) << first;
    EXPECT_NE(first, other);
    EXPECT_EQ(launch(dir.path()), first);  // the same installation, run again
    EXPECT_EQ(launch(second.path()), other);
    platform::KeyValueStore::CloseDefault();
    // The second directory goes at the end of this test, before TearDown runs, so the data
    // directory is moved off it first.
    platform::Files::SetDataDirectory(dir.path());
}

TEST_F(DeviceTest, TheDesktopJavaSideTellsTheLocalesLanguageAndTheMachine) {
    // The language is the part before "_" or ".", and it may have three letters, as in
    // "fil_PH.UTF-8". "C", "POSIX", an empty locale and a word such as "english" all fall back to
    // "en".
    struct Case {
        const char* locale;
        const char* language;
    } cases[] = {{"pt_BR.UTF-8", "pt"}, {"de", "de"},   {"zh_CN", "zh"},     {"fil_PH.UTF-8", "fil"},
                 {"C", "en"},           {"POSIX", "en"}, {"C.UTF-8", "en"}, {"", "en"},
                 {"english_Britain", "en"}};
    for (auto& c : cases)
        EXPECT_EQ(platform::DesktopDeviceBridge::LanguageOfLocale(c.locale), c.language) << c.locale;

    testing_support::ScopedEnvironment environment;
    // Emptied so that a setting of the machine running the test cannot outrank LANG. An empty
    // LC_ALL counts as not set.
    environment.Set("LC_ALL", "");
    environment.Set("LANG", "ru_RU.UTF-8");
    platform::DesktopDeviceBridge bridge;
    EXPECT_EQ(bridge.LocaleLanguage(), "ru");
    // The bridge already exists at this point, so it must read the environment at each call and
    // not once when it is built.
    environment.Set("LC_ALL", "pt_BR.UTF-8");  // the stronger setting wins
    EXPECT_EQ(bridge.LocaleLanguage(), "pt");

    AndroidDeviceInfo device(bridge);
    EXPECT_EQ(device.language(), "Portuguese");
    EXPECT_EQ(AndroidDeviceInfo::LanguageName("xx"), "Unknown");
    EXPECT_EQ(QueltSDK::GetLanguage(), "pt");  // what language matching tries first
    EXPECT_FALSE(device.brand().empty());
    // The model has to begin with the brand; rfind from position 0 gives 0 only for a prefix.
    EXPECT_EQ(device.deviceModel().rfind(device.brand(), 0), 0u);
}
