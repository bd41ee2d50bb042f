#pragma once
// The fixed values that the app and its back-ends agree on: envelope headers, request
// forms, business codes and the keys of the answers. The local back-end (devserver/)
// reads them from here too, so the two ends cannot drift apart.

namespace sdk::backend {

// Envelope headers. A: the content type of the body (Base64 text); B: the application's
// credentials; C: the application version; D (game configuration only): always empty.
inline constexpr const char* kHeaderA = "Content-Type";
inline constexpr const char* kHeaderAValue = "text/plain; charset=utf-8";
inline constexpr const char* kHeaderB = "Authorization";
inline constexpr const char* kHeaderC = "appversion";
inline constexpr const char* kHeaderD = "gamegroup";
inline constexpr const char* kCredentialsPrefix = "Basic ";
inline constexpr const char* kCredentialsSeparator = ":";

inline constexpr const char* kHeaderSign = "sign";
inline constexpr const char* kHeaderAccessToken = "accesstoken";
inline constexpr const char* kHeaderRid = "rid";
inline constexpr const char* kHeaderPlatform = "platform";
inline constexpr const char* kHeaderChannel = "Channel";
inline constexpr const char* kHeaderVersionName = "productversionname";
inline constexpr const char* kHeaderOdid = "odid";  // declared by the envelope, never set

inline constexpr const char* kPlatformName = "android";
inline constexpr const char* kPlatformNameIos = "ios";

// Request forms. The query form carries the encrypted query text in the address behind
// kPathSuffix (URL-safe Base64); every other method sends the encrypted JSON as the body.
inline constexpr const char* kQueryMethod = "GET";
inline constexpr const char* kBodyMethod = "POST";
inline constexpr const char* kPathSuffix = "?data=";
inline constexpr const char* kGetSeparator = "?";  // between path and query in `method`
inline constexpr const char* kNewMarker = "1";

// Paths.
inline constexpr const char* kPathLogin = "/login";
inline constexpr const char* kPathAfId = "/afid";
inline constexpr const char* kPathFbAdd = "/fbadd";
inline constexpr const char* kPathFbCancel = "/fbcancel";
inline constexpr const char* kPathFbRefresh = "/fbrefresh";
inline constexpr const char* kPathWithdraw = "/zhanghu/qiafan";
inline constexpr const char* kPathWithdrawFixed = "/zhanghu/gudingqiafan";
inline constexpr const char* kPathWithdrawRecord = "/zhanghu/qiaduoshaofan";
inline constexpr const char* kPathStrategy = "/startegy";
inline constexpr const char* kPathGameConfig = "/gameconfig";
inline constexpr const char* kPathStat = "/stateec";
inline constexpr const char* kPathAntiCheat = "/anticheat/collect";
inline constexpr const char* kPathMsgPull = "/msg/pull";

// Login answer: the keys of `extra`.
inline constexpr const char* kExtraActiveDays = "activeDays";
inline constexpr const char* kExtraRegisterDays = "registerDays";
inline constexpr const char* kExtraCreateTime = "createTime";

// Strategy: the start-up's business code and its switches.
inline constexpr const char* kStartupBizCode = "user_strategy";
inline constexpr const char* kRewardKey = "reward_mode";
inline constexpr const char* kRewardOn = "1";
inline constexpr const char* kRewardOff = "0";
inline constexpr const char* kThrottleKey = "track_throttle";
inline constexpr const char* kThrottleOn = "1";

// Module configuration: where the packed module document travels.
inline constexpr const char* kModuleStrategyBizCode = "module_config";
inline constexpr const char* kModuleStrategyKey = "module_config";
inline constexpr const char* kModuleGameBizCode = "game_modules";
inline constexpr const char* kModuleGameCode = "game_modules";

// Ad strategies: which further ad networks start, and the extra MAX units with their
// throttle rules. Each value is a JSON object whose member kAdConfigsMember lists the
// unit records.
inline constexpr const char* kAdNetworkBizCode = "ad_network";
inline constexpr const char* kAdNetworkKey = "ad_network_config";
inline constexpr const char* kAdThrottleBizCode = "ad_throttle";
inline constexpr const char* kAdThrottleKey = "ad_throttle_config";
inline constexpr const char* kAdConfigsMember = "configs";

}  // namespace sdk::backend
