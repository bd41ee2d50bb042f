#include "framework/data/LocalData.h"

#include <charconv>

#include "framework/data/EncryptedPrefs.h"
#include "framework/data/LocalDataKeys.h"
#include "platform/core/Log.h"
#include "platform/services/KeyValueStore.h"
#include "sdk/time/ServerTimeMgr.h"

namespace framework {
namespace {

using Keys = LocalDataKeys;
LocalData::FreePropCountSource gFreePropCounts;

constexpr std::string_view kDailyDefault = "0|0";

struct DailyEntry {
    std::string day;
    std::string count;
};

DailyEntry ReadDaily(std::string_view key) {
    std::string text = EncryptedPrefs::Store().GetString(key, kDailyDefault);
    auto bar = text.find('|');
    if (bar == std::string::npos) return {text, ""};
    std::string count = text.substr(bar + 1);
    // Only the first two pieces count, as a split would give them.
    if (auto next = count.find('|'); next != std::string::npos) count.resize(next);
    return {text.substr(0, bar), count};
}

void WriteDaily(std::string_view key, const std::string& day, int count) {
    EncryptedPrefs::Store().SetString(key, day + "|" + std::to_string(count));
}

std::string PropKey(PropType type) { return std::string(Keys::PropCount_) + std::string(EnumName(type)); }

}  // namespace

void LocalData::SetFreePropCountSource(FreePropCountSource source) { gFreePropCounts = std::move(source); }

std::string LocalData::GetTodayText() { return sdk::ServerTimeMgr::GetRealDateTime().Date().ToInvariantDateString(); }

int LocalData::GetDailyCount(std::string_view key) {
    DailyEntry entry = ReadDaily(key);
    std::string today = GetTodayText();
    if (entry.day != today) {
        WriteDaily(key, today, 0);
        return 0;
    }
    int count = 0;
    auto [ptr, ec] = std::from_chars(entry.count.data(), entry.count.data() + entry.count.size(), count);
    if (entry.count.empty() || ec != std::errc() || ptr != entry.count.data() + entry.count.size()) {
        platform::Log::Error("LocalData: the daily count of \"" + std::string(key) + "\" is not a number (\"" +
                             entry.count + "\"); counting it as 0");
        return 0;
    }
    return count;
}

void LocalData::SetDailyCount(std::string_view key, int value) {
    DailyEntry entry = ReadDaily(key);
    std::string today = GetTodayText();
    WriteDaily(key, today, entry.day == today ? value : 1);
}

int LocalData::GetLevel() { return EncryptedPrefs::GetInt(Keys::Level, 1); }
void LocalData::SetLevel(int value) { EncryptedPrefs::SetInt(Keys::Level, value); }

int LocalData::GetPropCount(PropType type) {
    int n = EncryptedPrefs::GetInt(PropKey(type), -1);
    if (n != -1) return n;
    std::optional<int> free = gFreePropCounts ? gFreePropCounts(type) : std::nullopt;
    if (!free) {
        platform::Log::Error("LocalData: the free count of prop " + std::string(EnumName(type)) +
                             " was asked before the game's configuration was loaded");
        return 0;
    }
    SetPropCount(type, *free);
    return *free;
}

void LocalData::SetPropCount(PropType type, int count) { EncryptedPrefs::SetInt(PropKey(type), count); }
void LocalData::AddPropCount(PropType type, int delta) { SetPropCount(type, GetPropCount(type) + delta); }

int LocalData::GetTotalOnlineTime() { return EncryptedPrefs::GetInt(Keys::TotalOnlineTime, 0); }
void LocalData::SetTotalOnlineTime(int seconds) { EncryptedPrefs::SetInt(Keys::TotalOnlineTime, seconds); }
sdk::DateTime LocalData::GetQuitDateTime() { return EncryptedPrefs::GetDateTime(Keys::QuitDateTime, sdk::DateTime::MinValue()); }
void LocalData::SetQuitDateTime(const sdk::DateTime& value) { EncryptedPrefs::SetDateTime(Keys::QuitDateTime, value); }
sdk::DateTime LocalData::GetLastPlayAdTime() { return EncryptedPrefs::GetDateTime(Keys::LastPlayAdTime, sdk::DateTime::MinValue()); }
void LocalData::SetLastPlayAdTime(const sdk::DateTime& value) { EncryptedPrefs::SetDateTime(Keys::LastPlayAdTime, value); }
bool LocalData::GetRateUs() { return EncryptedPrefs::GetBool(Keys::RateUs, true); }
void LocalData::SetRateUs(bool value) { EncryptedPrefs::SetBool(Keys::RateUs, value); }
int LocalData::GetCashChessCount() { return EncryptedPrefs::GetInt(Keys::CashChessCount, 0); }
void LocalData::SetCashChessCount(int value) { EncryptedPrefs::SetInt(Keys::CashChessCount, value); }
int LocalData::GetChestChessCount() { return EncryptedPrefs::GetInt(Keys::ChestChessCount, 0); }
void LocalData::SetChestChessCount(int value) { EncryptedPrefs::SetInt(Keys::ChestChessCount, value); }
int LocalData::GetAdInsFree() { return EncryptedPrefs::GetInt(Keys::AdInsFree, 0); }
void LocalData::SetAdInsFree(int value) { EncryptedPrefs::SetInt(Keys::AdInsFree, value); }
int LocalData::GetPassAdVideoFree() { return EncryptedPrefs::GetInt(Keys::PassAdVideoFree, 0); }
void LocalData::SetPassAdVideoFree(int value) { EncryptedPrefs::SetInt(Keys::PassAdVideoFree, value); }
int LocalData::GetChestAdVideoFree() { return EncryptedPrefs::GetInt(Keys::ChestAdVideoFree, 0); }
void LocalData::SetChestAdVideoFree(int value) { EncryptedPrefs::SetInt(Keys::ChestAdVideoFree, value); }
int LocalData::GetCashChessAdVideoFree() { return EncryptedPrefs::GetInt(Keys::CashChessAdVideoFree, 0); }
void LocalData::SetCashChessAdVideoFree(int value) { EncryptedPrefs::SetInt(Keys::CashChessAdVideoFree, value); }
bool LocalData::GetHasReplacePlayH5() { return EncryptedPrefs::GetBool(Keys::HasReplacePlayH5, false); }
void LocalData::SetHasReplacePlayH5(bool value) { EncryptedPrefs::SetBool(Keys::HasReplacePlayH5, value); }
double LocalData::GetAdRevenue() { return EncryptedPrefs::GetFloat(Keys::AdRevenue, 100.0f); }
void LocalData::SetAdRevenue(double value) { EncryptedPrefs::SetFloat(Keys::AdRevenue, static_cast<float>(value)); }
int LocalData::GetTotalAdCount() { return EncryptedPrefs::GetInt(Keys::TotalAdCount, 0); }
void LocalData::SetTotalAdCount(int value) { EncryptedPrefs::SetInt(Keys::TotalAdCount, value); }
int LocalData::GetInsAdCount() { return EncryptedPrefs::GetInt(Keys::InsAdCount, 0); }
void LocalData::SetInsAdCount(int value) { EncryptedPrefs::SetInt(Keys::InsAdCount, value); }
int LocalData::GetVideoAdCount() { return EncryptedPrefs::GetInt(Keys::VideoAdCount, 0); }
void LocalData::SetVideoAdCount(int value) { EncryptedPrefs::SetInt(Keys::VideoAdCount, value); }

int LocalData::GetTodayInsAdCount() { return GetDailyCount(Keys::TodayInsAdCount); }
void LocalData::SetTodayInsAdCount(int value) { SetDailyCount(Keys::TodayInsAdCount, value); }
int LocalData::GetTodayVideoAdCount() { return GetDailyCount(Keys::TodayVideoAdCount); }
void LocalData::SetTodayVideoAdCount(int value) { SetDailyCount(Keys::TodayVideoAdCount, value); }
int LocalData::GetTodayClickFloatBubbleCount() { return GetDailyCount(Keys::TodayClickFloatBubbleCount); }
void LocalData::SetTodayClickFloatBubbleCount(int value) { SetDailyCount(Keys::TodayClickFloatBubbleCount, value); }
int LocalData::GetTodayClickH5FloatBubbleCount() { return GetDailyCount(Keys::TodayClickH5FloatBubbleCount); }
void LocalData::SetTodayClickH5FloatBubbleCount(int value) { SetDailyCount(Keys::TodayClickH5FloatBubbleCount, value); }
int LocalData::GetTodayClickH5EntranceCount() { return GetDailyCount(Keys::TodayClickH5EntranceCount); }
void LocalData::SetTodayClickH5EntranceCount(int value) { SetDailyCount(Keys::TodayClickH5EntranceCount, value); }

bool LocalData::GetMusic() { return EncryptedPrefs::GetBool(Keys::Music, true); }
void LocalData::SetMusic(bool value) { EncryptedPrefs::SetBool(Keys::Music, value); }
bool LocalData::GetSoundEffects() { return EncryptedPrefs::GetBool(Keys::SoundEffects, true); }
void LocalData::SetSoundEffects(bool value) { EncryptedPrefs::SetBool(Keys::SoundEffects, value); }
bool LocalData::GetVibrate() { return EncryptedPrefs::GetBool(Keys::Vibrate, false); }
void LocalData::SetVibrate(bool value) { EncryptedPrefs::SetBool(Keys::Vibrate, value); }
bool LocalData::GetGuideWelcome() { return EncryptedPrefs::GetBool(Keys::Guide_Welcome, true); }
void LocalData::SetGuideWelcome(bool value) { EncryptedPrefs::SetBool(Keys::Guide_Welcome, value); }
bool LocalData::GetGuideGame() { return EncryptedPrefs::GetBool(Keys::Guide_Game, true); }
void LocalData::SetGuideGame(bool value) { EncryptedPrefs::SetBool(Keys::Guide_Game, value); }
bool LocalData::GetGuideWithdraw() { return EncryptedPrefs::GetBool(Keys::Guide_Withdraw, true); }
void LocalData::SetGuideWithdraw(bool value) { EncryptedPrefs::SetBool(Keys::Guide_Withdraw, value); }
bool LocalData::GetGuideWithdraw1() { return EncryptedPrefs::GetBool(Keys::Guide_Withdraw1, true); }
void LocalData::SetGuideWithdraw1(bool value) { EncryptedPrefs::SetBool(Keys::Guide_Withdraw1, value); }
bool LocalData::GetGuideFillAccount() { return EncryptedPrefs::GetBool(Keys::Guide_FillAccount, true); }
void LocalData::SetGuideFillAccount(bool value) { EncryptedPrefs::SetBool(Keys::Guide_FillAccount, value); }

}  // namespace framework
