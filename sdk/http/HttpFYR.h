#pragma once
// The account and withdraw service: login (user key, access token, country, invite code),
// the AppsFlyer id and the messaging token, push notifications, payouts.

#include <functional>
#include <optional>
#include <string>

#include "sdk/http/BaseHttp.h"
#include "sdk/http/FYRBeans.h"

namespace sdk {

// data is none on failure.
using OnLoginComplete =
    std::function<void(bool success, const std::string& msg, const FYRLoginResponse* data)>;
using OnNetComplete = std::function<void(bool success, const std::string& msg)>;

class HttpFYR : public BaseHttp<HttpFYR> {
public:
    // The account access token of the last successful login; every later request carries
    // it in "accesstoken". Hides the envelope's own Token.
    static inline std::string Token;
    static inline std::optional<FYRLoginResponse> UserInfo;

    std::string firebaseToken;
    std::string firebaseAppInstanceId;
    int retryCount = 3;  // login retries left for the life of this service

    void Init() override;
    // Answers that are not Base64 are read as they are.
    std::string Decrypt(const std::string& text) override;

    void Login(OnLoginComplete done);
    void UploadAppsflyerID(const std::string& id);
    void UpdateFirebaseToken(const std::string& token);
    void SetFirebaseAppInstanceId(const std::string& id) { firebaseAppInstanceId = id; }
    void AddNotification(const std::string& uniqueId, float delay, const std::string& title,
                         const std::string& content, const std::string& data,
                         OnNetComplete done = {});
    void RemoveNotification(const std::string& uniqueId, OnNetComplete done = {});
    void RequestMicroWithdraw(int assetsType, const std::string& paymentType,
                              const std::string& account, const std::string& name,
                              double amount, std::function<void(bool)> act,
                              const std::string& disanfangzhanghuleixing,
                              const std::string& gerenshibiehao);
    void GetWithdrawRecord(std::function<void(bool, const WithdrawRecordData&)> done);

    LoginRequestBean BuildLoginRequest() const;
    // The server-side id of a notification: the same for the same id, device and app key.
    static std::string NotificationId(const std::string& uniqueId);
    // "GMT" and the device's offset from universal time, e.g. "GMT+08:00".
    static std::string TimezoneText();

    static constexpr const char* kNoTokenMessage = "no messaging token";
    static constexpr const char* kNoIdMessage = "no notification id";
};

}  // namespace sdk
