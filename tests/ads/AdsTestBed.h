#pragma once
// A fresh run of the ad layer for one test: the statistics test bed (engine driven by hand,
// manual clock, empty data folder, configuration, attribution and messaging fakes, a
// transport that keeps every upload) plus the three ad-network fakes, a main-thread
// dispatcher, a user record, and a reader of the events the ad layer tracked.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/Ad.h"
#include "ads/core/AdPlatform.h"
#include "ads/core/AdUser.h"
#include "ads/waterfall/WaterfallH5Manager.h"
#include "platform/services/Reachability.h"
#include "platform/vendors/FakeBigoAdsSdk.h"
#include "platform/vendors/FakeMaxSdk.h"
#include "platform/vendors/FakeNetMarvelJava.h"
#include "sdk/config/NetConfigMgr.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/messaging/QueltFirebaseAdapter.h"
#include "sdk/time/ServerTimeMgr.h"
#include "tests/sdk/StatsTestBed.h"

namespace testing_support {

class AdsTestBed : public StatsTestBed {
protected:
    // One statistics event as the ad layer sent it.
    struct Tracked {
        std::string name;
        std::string value;
        int status = -1;
        std::string message;
        int id = -1;
        nlohmann::json info;
        bool immediate = false;
        std::string Param(const std::string& key) const {
            return info.contains(key) && info[key].is_string() ? info[key].get<std::string>() : "<none>";
        }
    };

    void SetUp() override {
        StatsTestBed::SetUp();
        sdk::QueltConfig config = *sdk::QueltConfig::Instance();
        config.videoUnitId = "max-video";
        config.insUnitId = "max-ins";
        config.openUnitId = "max-open";
        config.bannerUnitId = "max-banner";
        config.maxAppKey = "plain-max-key";
        config.debug = false;
        sdk::QueltConfig::SetInstance(std::make_shared<sdk::QueltConfig>(config));

        auto maxSdk = std::make_unique<platform::FakeMaxSdk>();
        max = maxSdk.get();
        platform::MaxSdk::Install(std::move(maxSdk));
        auto bigoSdk = std::make_unique<platform::FakeBigoAdsSdk>();
        bigo = bigoSdk.get();
        platform::BigoAdsSdk::Install(std::move(bigoSdk));
        auto javaSide = std::make_unique<platform::FakeNetMarvelJava>();
        java = javaSide.get();
        platform::NetMarvelJava::Install(std::move(javaSide));

        engine.CreateObject("dispatcher")->AddComponent<sdk::MainThreadDispatcher>();
        user = std::make_shared<sdk::QueltUserInfo>();
        user->ActiveDays = 3;
        user->Country = "BR";
        ads::AdUser::SetSource([this] { return std::shared_ptr<const sdk::QueltUserInfo>(user); });
        ads::AdPlatform::SetHost(ads::AdHost::Android);
        platform::Reachability::SetReachable(true);
        sdk::QueltFirebaseAdapter::isFirebaseInitialized = false;
        ads::Ad::ResetForTests();
        ads::WaterfallH5Manager::ResetForTests();
        sdk::ServerTimeMgr::Reset();
        sdk::ServerTimeMgr::SetServerNow("2026-01-01 10:00:00");
    }

    void TearDown() override {
        bigo->Drain();
        java->Drain();
        Frame();
        ads::Ad::ResetForTests();
        ads::WaterfallH5Manager::ResetForTests();
        Frame();
        platform::MaxSdk::Install(nullptr);
        platform::BigoAdsSdk::Install(nullptr);
        platform::NetMarvelJava::Install(nullptr);
        ads::AdUser::SetSource(nullptr);
        ads::AdPlatform::SetHost(ads::AdHost::Android);
        platform::Reachability::SetReachable(true);
        sdk::QueltFirebaseAdapter::isFirebaseInitialized = false;
        sdk::NetConfigMgr::Reset();
        sdk::ServerTimeMgr::Reset();
        StatsTestBed::TearDown();
    }

    // One frame: what the SDK threads queued runs on the main thread.
    void Frame() { engine.Step(1.0 / 45.0); }
    // Moves engine time on by whole frames; ManualClock follows, so server time does too.
    void Wait(double seconds) {
        clock.Advance(seconds);
        engine.StepSeconds(seconds, 0.25);
    }

    // The server's clock moves to the same time of the next day (no frames run).
    void NextServerDay() { clock.Advance(24 * 3600); }

    // Every event sent at once (uploads) and queued (pending lines) so far, in that order.
    // The timed batch uploads carry pending lines again; each line counts once.
    std::vector<Tracked> TrackedEvents() {
        std::vector<Tracked> out;
        std::set<std::string> seen;
        for (auto& p : Queue().pendingLogs) seen.insert(p.logs);
        auto read = [&](const std::string& line, bool immediate) {
            auto f = Fields(line);
            Tracked t;
            t.name = f.at(14);
            t.info = f.at(15).empty() ? nlohmann::json() : nlohmann::json::parse(f.at(15));
            t.value = f.at(16);
            t.status = std::stoi(f.at(17));
            // The line writes an empty text as its placeholder.
            t.message = f.at(18) == sdk::BigDataFormat::kPlaceholder ? std::string() : f.at(18);
            t.id = std::stoi(f.at(19));
            t.immediate = immediate;
            out.push_back(std::move(t));
        };
        for (auto& u : uploads)
            for (auto& line : u.Lines())
                if (seen.insert(line).second) read(line, true);
        for (auto& p : Queue().pendingLogs) read(p.logs, false);
        return out;
    }
    std::vector<Tracked> TrackedNamed(const std::string& name) {
        std::vector<Tracked> out;
        for (auto& t : TrackedEvents())
            if (t.name == name) out.push_back(t);
        return out;
    }
    std::vector<std::string> TrackedNames() {
        std::vector<std::string> out;
        for (auto& t : TrackedEvents()) out.push_back(t.name);
        return out;
    }
    void ForgetTracked() {
        uploads.clear();
        Queue().pendingLogs.clear();
    }

    platform::FakeMaxSdk* max = nullptr;
    platform::FakeBigoAdsSdk* bigo = nullptr;
    platform::FakeNetMarvelJava* java = nullptr;
    std::shared_ptr<sdk::QueltUserInfo> user;
};

}  // namespace testing_support
