#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "platform/services/KeyValueStore.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/stats/BigDataManager.h"

namespace {

// A data directory of its own, a configuration with the SDK's log off (as a release
// build runs), and uploads that go nowhere.
struct BenchSdk {
    BenchSdk() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tiletray-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
        platform::Files::SetDataDirectory(path);
        platform::KeyValueStore::CloseDefault();
        sdk::QueltConfig config;
        config.serverUrl = "127.0.0.1:1";
        config.appKey = "bench-app-key";
        config.printLog = false;
        sdk::QueltConfig::SetInstance(std::make_shared<sdk::QueltConfig>(config));
        sdk::BigDataManager::SetTransport({[](const sdk::BigData&, std::function<void(bool)> done) { done(true); },
                                           [] { return true; }});
        // Made here, so it outlives this object at exit.
        sdk::BigDataManager::getInstance();
    }
    ~BenchSdk() {
        sdk::BigDataManager::Dispose();
        platform::KeyValueStore::CloseDefault();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};
BenchSdk& Sdk() {
    static BenchSdk sdk;
    return sdk;
}

}  // namespace

// One event with two parameter pairs into the pending list: the info text, the line of
// 29 fields with a fresh request id, the list entry with its date.
static void BM_AnalyticsTrack(benchmark::State& state) {
    Sdk();
    auto& queue = *sdk::BigDataManager::getInstance();
    int i = 0;
    for (auto _ : state) {
        sdk::Analytics::Track("level_win", sdk::TrackArgs{"level", ++i, "scene", "main"});
        // A flush would empty the list this way; keeps memory flat over many iterations.
        if (queue.pendingLogs.size() >= 10000) queue.pendingLogs.clear();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnalyticsTrack)->Unit(benchmark::kMicrosecond);

// The whole offline file at the offline queue's limit: JSON, cipher, Base64, a new file
// flushed to disk and renamed over the old one.
static void BM_SaveFullOfflineFile(benchmark::State& state) {
    Sdk();
    auto& queue = *sdk::BigDataManager::getInstance();
    queue.pendingLogs.clear();
    for (int i = 0; i < 10001; ++i) sdk::Analytics::Track("level_win", sdk::TrackArgs{"level", i});
    for (auto _ : state) queue.SavePending();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(queue.PendingFilePath())));
    queue.pendingLogs.clear();
}
BENCHMARK(BM_SaveFullOfflineFile)->Unit(benchmark::kMillisecond);
