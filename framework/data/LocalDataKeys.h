#pragma once
// The names under which the game keeps its values.

namespace framework {

struct LocalDataKeys {
    static constexpr const char* Level = "Level";
    static constexpr const char* PropCount_ = "PropCount_";
    static constexpr const char* TotalOnlineTime = "TotalOnlineTime";
    static constexpr const char* QuitDateTime = "QuitDateTime";
    static constexpr const char* LastPlayAdTime = "LastPlayAdTime";
    static constexpr const char* RateUs = "RateUs";
    static constexpr const char* CashChessCount = "CashChessCount";
    static constexpr const char* ChestChessCount = "ChestChessCount";
    static constexpr const char* AdInsFree = "AdInsFree";
    static constexpr const char* PassAdVideoFree = "PassAdVideoFree";
    static constexpr const char* ChestAdVideoFree = "ChestAdVideoFree";
    static constexpr const char* CashChessAdVideoFree = "CashChessAdVideoFree";
    static constexpr const char* HasReplacePlayH5 = "HasReplacePlayH5";
    static constexpr const char* AdRevenue = "AdRevenue";
    static constexpr const char* TotalAdCount = "TotalAdCount";
    static constexpr const char* InsAdCount = "InsAdCount";
    static constexpr const char* VideoAdCount = "VideoAdCount";
    static constexpr const char* TodayInsAdCount = "TodayInsAdCount";
    static constexpr const char* TodayVideoAdCount = "TodayVideoAdCount";
    static constexpr const char* TodayClickFloatBubbleCount = "TodayClickFloatBubbleCount";
    static constexpr const char* TodayClickH5FloatBubbleCount = "TodayClickH5FloatBubbleCount";
    static constexpr const char* TodayClickH5EntranceCount = "TodayClickH5EntranceCount";
    static constexpr const char* Music = "Music";
    static constexpr const char* SoundEffects = "SoundEffects";
    static constexpr const char* Vibrate = "Vibrate";
    static constexpr const char* Guide_Welcome = "Guide_Welcome";
    static constexpr const char* Guide_Game = "Guide_Game";
    static constexpr const char* Guide_Withdraw = "Guide_Withdraw";
    static constexpr const char* Guide_Withdraw1 = "Guide_Withdraw1";
    static constexpr const char* Guide_FillAccount = "Guide_FillAccount";
    static constexpr const char* TotalCurrency = "TotalCurrency";
    static constexpr const char* IsVerificationCode = "IsVerificationCode";
};

}  // namespace framework
