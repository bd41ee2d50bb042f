#include <gtest/gtest.h>

#include "platform/services/Files.h"
#include "platform/services/KeyValueStore.h"
#include "platform/vendors/JavaDeviceBridge.h"
#include "sdk/device/AndroidDeviceInfo.h"
#include "sdk/device/EditorDeviceInfo.h"
#include "sdk/device/QueltDeviceMgr.h"
#include "tests/support/TempDir.h"

using namespace sdk;

namespace {

// A Java side that answers the unique id only when the test says so.
class FakeBridge : public platform::DesktopDeviceBridge {
public:
    int requests = 0;
    bool failInstallQuery = false;
    void RequestUniqueId() override { ++requests; }
    void Answer(const std::string& id) { AnswerUniqueId(id); }
    bool IsAppInstalled(const std::string&) override {
        if (failInstallQuery) throw std::runtime_error("bridge gone");
        return true;
    }
};

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Files::SetDataDirectory(dir.path());
        platform::KeyValueStore::CloseDefault();
    }
    void TearDown() override {
        QueltDeviceMgr::SetImplementation(nullptr);
        platform::KeyValueStore::CloseDefault();
        platform::Files::SetDataDirectory({});
    }
    testing_support::TempDir dir;
};

}  // namespace

TEST_F(DeviceTest, DesktopUniqueIdHasThePrefixAnswersAtOnceAndIsStableAcrossLaunches) {
    std::string first;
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
    QueltDeviceMgr::SetImplementation(nullptr);
    EXPECT_EQ(QueltDeviceMgr::privateId(), first);
    platform::KeyValueStore::Default().DeleteAll();
    QueltDeviceMgr::SetImplementation(nullptr);
    EXPECT_NE(QueltDeviceMgr::privateId(), first);
}

TEST_F(DeviceTest, PhoneAsksTheJavaSideOnceThenAnswersFromTheStore) {
    FakeBridge bridge;
    std::vector<std::string> heard;
    {
        AndroidDeviceInfo device(bridge);
        device.getUniqueId([&](const std::string& id) { heard.push_back("first:" + id); });
        device.getUniqueId([&](const std::string& id) { heard.push_back("second:" + id); });
        EXPECT_EQ(bridge.requests, 2);
        EXPECT_FALSE(device.gaid());
        bridge.Answer("java-id-1");
        EXPECT_EQ(heard, std::vector<std::string>{"second:java-id-1"});  // only the last caller
        EXPECT_EQ(device.gaid(), "java-id-1");
    }
    AndroidDeviceInfo relaunched(bridge);
    relaunched.getUniqueId([&](const std::string& id) { heard.push_back("relaunch:" + id); });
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
