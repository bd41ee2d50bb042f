#pragma once
// Every value the game keeps on the device, one getter and one setter each, with its
// key and first-run default. Daily counters are plain "day|count" entries that restart
// on a new server day. Main thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/game/PropType.h"
#include "sdk/time/DateTime.h"

namespace framework {

class LocalData {
public:
    // The free uses of a prop given on first use, from the game's configuration; none
    // while the configuration is not loaded.
    using FreePropCountSource = std::function<std::optional<int>(PropType)>;
    static void SetFreePropCountSource(FreePropCountSource source);

    static int GetLevel();
    static void SetLevel(int value);

    // On first read the count starts at the configured free count and is stored. Read
    // before the configuration is there, it is 0 and nothing is stored.
    static int GetPropCount(PropType type);
    static void SetPropCount(PropType type, int count);
    static void AddPropCount(PropType type, int delta);

    static int GetTotalOnlineTime();
    static void SetTotalOnlineTime(int seconds);
    static sdk::DateTime GetQuitDateTime();
    static void SetQuitDateTime(const sdk::DateTime& value);
    static sdk::DateTime GetLastPlayAdTime();
    static void SetLastPlayAdTime(const sdk::DateTime& value);
    static bool GetRateUs();
    static void SetRateUs(bool value);
    static int GetCashChessCount();
    static void SetCashChessCount(int value);
    static int GetChestChessCount();
    static void SetChestChessCount(int value);
    static int GetAdInsFree();
    static void SetAdInsFree(int value);
    static int GetPassAdVideoFree();
    static void SetPassAdVideoFree(int value);
    static int GetChestAdVideoFree();
    static void SetChestAdVideoFree(int value);
    static int GetCashChessAdVideoFree();
    static void SetCashChessAdVideoFree(int value);
    static bool GetHasReplacePlayH5();
    static void SetHasReplacePlayH5(bool value);
    // Kept with single precision.
    static double GetAdRevenue();
    static void SetAdRevenue(double value);
    static int GetTotalAdCount();
    static void SetTotalAdCount(int value);
    static int GetInsAdCount();
    static void SetInsAdCount(int value);
    static int GetVideoAdCount();
    static void SetVideoAdCount(int value);

    static int GetTodayInsAdCount();
    static void SetTodayInsAdCount(int value);
    static int GetTodayVideoAdCount();
    static void SetTodayVideoAdCount(int value);
    static int GetTodayClickFloatBubbleCount();
    static void SetTodayClickFloatBubbleCount(int value);
    static int GetTodayClickH5FloatBubbleCount();
    static void SetTodayClickH5FloatBubbleCount(int value);
    static int GetTodayClickH5EntranceCount();
    static void SetTodayClickH5EntranceCount(int value);

    static bool GetMusic();
    static void SetMusic(bool value);
    static bool GetSoundEffects();
    static void SetSoundEffects(bool value);
    static bool GetVibrate();
    static void SetVibrate(bool value);
    static bool GetGuideWelcome();
    static void SetGuideWelcome(bool value);
    static bool GetGuideGame();
    static void SetGuideGame(bool value);
    static bool GetGuideWithdraw();
    static void SetGuideWithdraw(bool value);
    static bool GetGuideWithdraw1();
    static void SetGuideWithdraw1(bool value);
    static bool GetGuideFillAccount();
    static void SetGuideFillAccount(bool value);

    // The server's date as "yyyy-MM-dd": the same text on every device, never with "|".
    static std::string GetTodayText();

    // The daily counter under any key (the accessors above use these).
    static int GetDailyCount(std::string_view key);
    static void SetDailyCount(std::string_view key, int value);
};

}  // namespace framework
