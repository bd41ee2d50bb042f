#pragma once
// Requests and answers of the account and withdraw service.

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/http/BaseRequestBean.h"
#include "sdk/http/BaseResponseBean.h"

namespace sdk {

using NullableText = std::optional<std::string>;  // none goes out as null

struct LoginRequestBean : BaseRequestBean {
    NullableText googleAdvertisingId, oaid, batId, androidID, deviceNumber, country, timezone,
        idfa, idfv;
    int TempInt = 0;
};

struct AfIDRequestBean {
    NullableText id;
    int TempInt = 0;
};

struct UpdateFirebaseTokenBean {
    NullableText fbToken, fbappID;
    int TempInt = 0;
};

struct FirebaseNotificationRequestBean : BaseRequestBean {
    NullableText fyrAPPID, fbToken;
    float delayTime = 0;
    NullableText pushContent, pushData, pushTitle, uniqueID;
    int TempInt = 0;
};

struct FirebaseNotificationCancelRequestBean : BaseRequestBean {
    NullableText fbTaskUniqueID;
    int TempInt = 0;
};

struct WithdrawRequest : BaseRequestBean {
    int zichanleixing = 0;  // assets type
    double total = 0;
    NullableText zhifufangshi;      // payment type
    NullableText shoukuanzhanghao;  // payee account
    NullableText shoukuanren;       // payee name, empty text when none
    int tixianleixing = 7;          // withdraw type
    NullableText disanfangzhanghuleixing;  // account type at the payment provider
    NullableText gerenshibiehao;           // personal identification number
    int TempInt = 0;
};

// zichanleixing = 8 and tixianleixing = 7 are write-only on this record and never
// serialised.
struct WithddrawRecordRequest : BaseRequestBean {
    int TempInt = 0;
};

struct FYRLoginResponse {
    std::string assToken;
    std::string userID;
    int accStatus = 0;
    std::string userInviteCode, registerTime, curTime, userCountry, currency, timeZone;
    std::map<std::string, nlohmann::json> extra;
};

struct FYRResponse : BaseResponseBean {
    std::optional<FYRLoginResponse> data;  // none when the answer had no `data` object
};

struct WithdrawRecordData {};

void to_json(nlohmann::ordered_json& j, const LoginRequestBean& r);
void to_json(nlohmann::ordered_json& j, const AfIDRequestBean& r);
void to_json(nlohmann::ordered_json& j, const UpdateFirebaseTokenBean& r);
void to_json(nlohmann::ordered_json& j, const FirebaseNotificationRequestBean& r);
void to_json(nlohmann::ordered_json& j, const FirebaseNotificationCancelRequestBean& r);
void to_json(nlohmann::ordered_json& j, const WithdrawRequest& r);
void to_json(nlohmann::ordered_json& j, const WithddrawRecordRequest& r);
void ReadAnswer(const nlohmann::json& j, FYRResponse& answer);
FYRLoginResponse ReadLoginResponse(const nlohmann::json& j);

// A text member as the JSON writer puts it: null for none.
nlohmann::ordered_json Nullable(const NullableText& text);

}  // namespace sdk
