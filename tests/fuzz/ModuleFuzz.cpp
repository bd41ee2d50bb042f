// Module documents: the input as a packed document and packed, then every reader of the
// modules (the game's configuration models, the SDK's member reads).

#include <memory>

#include "framework/config/CurrencyConfig.h"
#include "framework/config/GameConfigs.h"
#include "framework/config/WithdrawConfig.h"
#include "framework/data/EncryptedPrefs.h"
#include "platform/services/KeyValueStore.h"
#include "sdk/config/NetConfigMgr.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static std::unique_ptr<platform::KeyValueStore> store = platform::KeyValueStore::Open(":memory:");
    // The static store outlives each input, so it is emptied first; otherwise a failure could
    // depend on what earlier inputs left behind.
    store->DeleteAll();
    framework::EncryptedPrefs::UseStore(store.get());
    const std::string_view text = fuzz::Text(data, size);

    // Parsed modules are static state too, so they are cleared both before and after each input.
    sdk::NetConfigMgr::Reset();
    (void)sdk::NetConfigMgr::ParseModuleConfig(std::string(text));
    (void)sdk::NetConfigMgr::ParseModuleConfig(fuzz::Packed(text));
    // Each pair is read as int, double and string, so a member of one JSON type also meets the
    // conversions to the others, and pairs the input lacks are asked for as well.
    for (const char* module : {"gameCommon", "gameReward", "wheel", "currency", "withdraw", "h5Control"}) {
        for (const char* member : {"levels", "propConfig", "entrance", "lowPrice", "dotDigits"}) {
            (void)sdk::NetConfigMgr::GetObjectConfigOf<int>(module, member);
            (void)sdk::NetConfigMgr::GetObjectConfigOf<double>(module, member);
            (void)sdk::NetConfigMgr::GetObjectConfigOf<std::string>(module, member);
        }
    }
    (void)sdk::NetConfigMgr::GetExtraConfigOf<framework::CurrencyConfig>("currency");
    auto withdraw = sdk::NetConfigMgr::GetExtraConfigOf<framework::WithdrawConfig>("withdraw");
    withdraw.SelectLocalText("en", "US");
    // Runs after the parsing so that the models can draw on this input's modules.
    framework::GameConfigs::Init();
    for (int level = 1; level <= 3; ++level) (void)framework::GameConfigs::gameCommon.GetLevelConfig(level);
    (void)framework::GameConfigs::gameCommon.GetLevelConfig(1000);

    framework::GameConfigs::Reset();
    sdk::NetConfigMgr::Reset();
    // The prefs were given a bare pointer to the store, which is withdrawn last, after both
    // resets.
    framework::EncryptedPrefs::UseStore(nullptr);
    return 0;
}
