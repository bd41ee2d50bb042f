/*
 * Times encrypted preference writes and reads, for an integer and for a string of 200 characters,
 * against a store in a throwaway directory. Each benchmark calls Data() before its loop; the first
 * such call moves the data directory, and the static's destructor deletes it at exit. Two keys are
 * shared between the write and read benchmarks.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/data/EncryptedPrefs.h"
#include "platform/services/Files.h"
#include "platform/services/KeyValueStore.h"

namespace {

// A data directory of its own for the whole run, on the machine's temporary disk.
struct BenchData {
    BenchData() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tiletray-bench-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs the string's writable buffer.
        path = ::mkdtemp(pattern.data());
        platform::Files::SetDataDirectory(path);
        platform::KeyValueStore::CloseDefault();
    }
    ~BenchData() {
        // Closed first, so the store is not still in use when its directory is deleted.
        platform::KeyValueStore::CloseDefault();
        std::error_code ec;
        // The error_code form reports a failure without throwing, which matters inside a
        // destructor.
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};
BenchData& Data() {
    static BenchData data;
    return data;
}

}  // namespace

// One committed encrypted write (cipher of key and value, one SQLite commit).
static void BM_EncryptedSetInt(benchmark::State& state) {
    Data();
    int i = 0;
    // The counter makes successive writes differ.
    for (auto _ : state) framework::EncryptedPrefs::SetInt("Level", ++i);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncryptedSetInt)->Unit(benchmark::kMicrosecond);

static void BM_EncryptedSetString(benchmark::State& state) {
    Data();
    std::string value(200, 'v');
    for (auto _ : state) framework::EncryptedPrefs::SetString("withdrawData", value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncryptedSetString)->Unit(benchmark::kMicrosecond);

static void BM_EncryptedGetInt(benchmark::State& state) {
    Data();
    // Stored before the loop, so the key exists when the timed reads begin.
    framework::EncryptedPrefs::SetInt("Level", 42);
    for (auto _ : state) benchmark::DoNotOptimize(framework::EncryptedPrefs::GetInt("Level", 1));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncryptedGetInt)->Unit(benchmark::kMicrosecond);

static void BM_EncryptedGetString(benchmark::State& state) {
    Data();
    framework::EncryptedPrefs::SetString("withdrawData", std::string(200, 'v'));
    for (auto _ : state) benchmark::DoNotOptimize(framework::EncryptedPrefs::GetString("withdrawData", ""));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncryptedGetString)->Unit(benchmark::kMicrosecond);
