/*
 * Logs the device in and sends the account's later requests: ids and tokens, scheduled
 * notifications, payouts. Init sets the address and the default headers; the calls then fill a
 * bean from their arguments, the device and the configuration and hand it to the base class,
 * mostly with a handler for the answer. A successful login stores Token and UserInfo, which are
 * static and so shared by all instances. The messaging token is a member: scheduling a
 * notification needs it, and a login uploads it when it is already set.
 */
#include "sdk/http/HttpFYR.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Clock.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/crypto/StringCategory.h"
#include "sdk/crypto/Utils.h"
#include "sdk/device/QueltDeviceMgr.h"
#include "sdk/time/DateTime.h"

namespace sdk {
namespace {

constexpr const char* kLoginMethod = "login";
constexpr const char* kNotificationMethod = "fbadd";
constexpr const char* kWithdrawMethod = "withdraw";

std::string OrEmpty(const std::optional<std::string>& text) { return text.value_or(""); }

// Looks for bytes below 0x20 and for 0x7f. The cast matters where char is signed: 0xc3, the start
// of a UTF-8 letter, would be -61 there and pass for a control character.
bool HasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

}  // namespace

void HttpFYR::Init() {
    baseUrl = QueltConfig::ServerUrl();
    // Emptied first, so a repeated Init does not keep headers set before it.
    defaultHeaders.clear();
    SetDefaultHeader(backend::kHeaderA, backend::kHeaderAValue);
    SetDefaultHeader(backend::kHeaderB, CredentialsText());
    SetDefaultHeader(backend::kHeaderC, QueltDeviceMgr::VersionName());
}

std::string HttpFYR::Decrypt(const std::string& text) {
    if (!StringCategory::IsBase64String(text)) return text;
    return HttpService::Decrypt(text);
}

// Turns the offset into whole minutes without its sign, then splits them: 19800 seconds are 330
// minutes, giving "GMT+05:30". The sign is taken from the offset itself, so -1800 still gives
// "GMT-00:30", where signed hours would lose the minus.
std::string HttpFYR::TimezoneText() {
    const std::int64_t offset = LocalOffsetSeconds(platform::Clock::WallMillis() / 1000);
    const std::int64_t minutes = std::llabs(offset) / 60;
    char text[48];
    std::snprintf(text, sizeof text, "%c%02lld:%02lld", offset < 0 ? '-' : '+',
                  static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
    return std::string("GMT") + text;
}

LoginRequestBean HttpFYR::BuildLoginRequest() const {
    LoginRequestBean request;
    request.googleAdvertisingId = QueltDeviceMgr::gaid();
    request.oaid = QueltDeviceMgr::oaid();
    request.idfa = QueltDeviceMgr::idfa();
    request.idfv = QueltDeviceMgr::idfv();
    request.batId = QueltDeviceMgr::privateId();
    request.androidID = QueltDeviceMgr::androidId();
    request.country = QueltDeviceMgr::country();
    request.deviceNumber = QueltDeviceMgr::imei();
    request.timezone = TimezoneText();
    request.method = kLoginMethod;
    request.new_ = std::string(backend::kNewMarker);
    return request;
}

// Sends the login and, on failure, sends it again with the same done until retryCount drops below
// zero. Starting at 3, the first three failures leave 2, 1 and 0 and are each followed by a new
// send; the fourth leaves -1 and is reported. Success does not refill the count, so later logins
// get only what is left. The handler captures this, so the service must outlive the request.
void HttpFYR::Login(OnLoginComplete done) {
    SendRequest<FYRResponse>(
        BuildLoginRequest(), backend::kPathLogin,
        [this, done](bool success, const FYRResponse& answer) {
            // A success without the account's data cannot log in: it counts as a failure, and
            // so does a token that could not travel as a header (a line break in it would
            // write headers of the answer's choosing into every later request).
            if (success && answer.data && HasControlCharacter(answer.data->assToken)) {
                QueltLog::LogError("login answered an access token with control characters; not used");
                success = false;
            }
            if (success && answer.data) {
                // Stored before done runs, so requests that done starts already find the new
                // token.
                Token = answer.data->assToken;
                UserInfo = answer.data;
                if (done) done(true, "", &*answer.data);
                // Uploads a messaging token that was set before the login finished, now that the
                // account token is in place.
                if (!firebaseToken.empty()) UpdateFirebaseToken(firebaseToken);
                return;
            }
            if (success) QueltLog::LogError("login answered without data");
            retryCount -= 1;
            if (retryCount >= 0) {
                Login(done);
                return;
            }
            if (done) done(false, success ? "login answered without data" : answer.msg, nullptr);
        });
}

// No handler is passed, so the caller does not hear of a failed upload.
void HttpFYR::UploadAppsflyerID(const std::string& id) {
    AfIDRequestBean request;
    request.id = id;
    Get(request, backend::kPathAfId, {});
}

void HttpFYR::UpdateFirebaseToken(const std::string& token) {
    UpdateFirebaseTokenBean request;
    request.fbToken = token;
    request.fbappID = firebaseAppInstanceId;
    Get(request, backend::kPathFbRefresh, {});
}

// Hashes the caller's id with the device ids and the app key; absent ids count as empty text.
// RemoveNotification recomputes the result instead of looking it up, so the parts and their order
// must stay the same for both calls, and a device id that changes in between gives another result.
std::string HttpFYR::NotificationId(const std::string& uniqueId) {
    return Utils::MD5String(uniqueId + OrEmpty(QueltDeviceMgr::idfa()) +
                            OrEmpty(QueltDeviceMgr::idfv()) + OrEmpty(QueltDeviceMgr::androidId()) +
                            OrEmpty(QueltDeviceMgr::gaid()) + QueltConfig::AppKey());
}

void HttpFYR::AddNotification(const std::string& uniqueId, float delay, const std::string& title,
                              const std::string& content, const std::string& data,
                              OnNetComplete done) {
    // Both refusals call done before AddNotification returns, and nothing is sent.
    if (firebaseToken.empty()) {
        QueltLog::LogError("notification not scheduled: there is no messaging token yet");
        if (done) done(false, kNoTokenMessage);
        return;
    }
    if (uniqueId.empty()) {
        QueltLog::LogError("notification not scheduled: it has no id");
        if (done) done(false, kNoIdMessage);
        return;
    }
    FirebaseNotificationRequestBean request;
    request.fyrAPPID = QueltConfig::FyrAppId();
    request.pushContent = content;
    request.pushTitle = title;
    request.delayTime = delay;
    request.fbToken = firebaseToken;
    request.uniqueID = NotificationId(uniqueId);
    request.pushData = data;  // empty text, never null, when there is none
    request.method = kNotificationMethod;
    request.new_ = std::string(backend::kNewMarker);
    SendRequest<FYRResponse>(request, backend::kPathFbAdd,
                             [done](bool success, const FYRResponse& answer) {
                                 if (done) done(success, answer.msg);
                             });
}

void HttpFYR::RemoveNotification(const std::string& uniqueId, OnNetComplete done) {
    FirebaseNotificationCancelRequestBean request;
    request.fbTaskUniqueID = NotificationId(uniqueId);
    Get(request, backend::kPathFbCancel,
        [done](bool success, const std::string& msg, int, const std::string&) {
            if (done) done(success, msg);
        });
}

// act learns only whether the request succeeded; the answer's message is not passed on.
void HttpFYR::RequestMicroWithdraw(int assetsType, const std::string& paymentType,
                                   const std::string& account, const std::string& name,
                                   double amount, std::function<void(bool)> act,
                                   const std::string& disanfangzhanghuleixing,
                                   const std::string& gerenshibiehao) {
    WithdrawRequest request;
    request.zichanleixing = assetsType;
    request.total = amount;
    request.zhifufangshi = paymentType;
    request.shoukuanzhanghao = account;
    request.shoukuanren = name;
    request.tixianleixing = 7;
    request.disanfangzhanghuleixing = disanfangzhanghuleixing;
    request.gerenshibiehao = gerenshibiehao;
    request.method = kWithdrawMethod;
    request.new_ = std::string(backend::kNewMarker);
    SendRequest<BaseResponseBean>(request, backend::kPathWithdraw,
                                  [act](bool success, const BaseResponseBean&) {
                                      if (act) act(success);
                                  });
}

void HttpFYR::GetWithdrawRecord(std::function<void(bool, const WithdrawRecordData&)> done) {
    WithddrawRecordRequest request;
    Get(request, backend::kPathWithdrawRecord,
        [done](bool success, const std::string&, int, const std::string&) {
            if (done) done(success, WithdrawRecordData{});
        });
}

}  // namespace sdk
