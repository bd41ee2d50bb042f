#pragma once
// A fresh run of the SDK's statistics side for one test: an engine driven by hand, a
// manual clock, an empty data folder, a configuration, the vendor fakes, and a transport
// that keeps every upload for the test to answer.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "platform/services/KeyValueStore.h"
#include "platform/vendors/FakeAttributionSdk.h"
#include "platform/vendors/FakeMessagingSdk.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/attribution/QueltAppsflyerAdapter.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/device/EditorDeviceInfo.h"
#include "sdk/device/QueltDeviceMgr.h"
#include "sdk/events/Events.h"
#include "sdk/http/BaseHttp.h"
#include "sdk/stats/BigDataFormat.h"
#include "sdk/stats/BigDataManager.h"
#include "tests/support/TempDir.h"

namespace testing_support {

// A desktop device that may have no advertising or private id.
class IdlessDevice : public sdk::EditorDeviceInfo {
public:
    bool hasIds = false;
    std::optional<std::string> gaid() override { return hasIds ? std::optional<std::string>("gaid-1") : std::nullopt; }
    std::string privateId() override { return hasIds ? "private-1" : ""; }
};

class StatsTestBed : public ::testing::Test {
protected:
    struct Upload {
        sdk::BigData body;
        std::function<void(bool)> done;
        std::vector<std::string> Lines() const {
            std::vector<std::string> out;
            for (auto piece : sdk::BigDataFormat::Split(body.logContent, sdk::BigDataFormat::kLineSeparator))
                out.emplace_back(piece);
            return out;
        }
    };

    void SetUp() override {
        platform::Files::SetDataDirectory(dir.path());
        platform::KeyValueStore::CloseDefault();
        sdk::QueltDeviceMgr::SetImplementation(std::make_unique<sdk::EditorDeviceInfo>());
        sdk::QueltConfig config;
        config.serverUrl = "127.0.0.1:1";
        config.appKey = "test-app-key-123";
        config.printLog = true;
        sdk::QueltConfig::SetInstance(std::make_shared<sdk::QueltConfig>(config));
        sdk::Events::ResetForTests();
        sdk::QueltAppsflyerAdapter::ForgetCachedConversionInfo();
        sdk::Analytics::SetTrackThrottleSource(nullptr);
        auto attribution = std::make_unique<platform::FakeAttributionSdk>();
        this->attribution = attribution.get();
        platform::AttributionSdk::Install(std::move(attribution));
        auto messaging = std::make_unique<platform::FakeMessagingSdk>();
        this->messaging = messaging.get();
        platform::MessagingSdk::Install(std::move(messaging));
        sdk::BigDataManager::SetTransport(
            {[this](const sdk::BigData& body, std::function<void(bool)> done) {
                 uploads.push_back({body, std::move(done)});
             },
             [this] { return reachable; }});
    }

    void TearDown() override {
        sdk::BigDataManager::Dispose();
        sdk::BigDataManager::SetTransport(sdk::BigDataManager::DefaultTransport());
        sdk::Analytics::SetTrackThrottleSource(nullptr);
        sdk::QueltAppsflyerAdapter::ForgetCachedConversionInfo();
        sdk::HttpService::SetConversionInfoSource(nullptr);
        sdk::Events::ResetForTests();
        platform::AttributionSdk::Install(nullptr);
        platform::MessagingSdk::Install(nullptr);
        sdk::QueltConfig::SetInstance(nullptr);
        sdk::QueltDeviceMgr::SetImplementation(nullptr);
        platform::KeyValueStore::CloseDefault();
        platform::Files::SetDataDirectory({});
    }

    sdk::BigDataManager& Queue() { return *sdk::BigDataManager::getInstance(); }

    // Answers every upload made so far that is still open, oldest first.
    void AnswerAll(bool success) {
        auto open = std::move(uploads);
        uploads.clear();
        for (auto& u : open) u.done(success);
    }

    // Moves engine time on, as frames of a fixed step.
    void Run(double seconds) { engine.StepSeconds(seconds, 0.5); }

    static std::vector<std::string> Fields(const std::string& line) {
        std::vector<std::string> out;
        for (auto piece : sdk::BigDataFormat::Split(line, sdk::BigDataFormat::kFieldSeparator))
            out.emplace_back(piece);
        return out;
    }
    // The event name of an event line (its 15th field).
    static std::string EventName(const std::string& line) { return Fields(line).at(14); }
    // The event info of an event line (its 16th field), as JSON.
    static nlohmann::json EventInfo(const std::string& line) { return nlohmann::json::parse(Fields(line).at(15)); }

    platform::LogCapture log;  // keeps the per-event log lines off the test output
    TempDir dir;
    platform::ManualClock clock;
    platform::Engine engine;
    platform::FakeAttributionSdk* attribution = nullptr;
    platform::FakeMessagingSdk* messaging = nullptr;
    std::vector<Upload> uploads;
    bool reachable = true;
};

}  // namespace testing_support
