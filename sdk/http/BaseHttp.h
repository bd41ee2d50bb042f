#pragma once
// The one HTTP client of the SDK and the envelope its four back-ends speak: the JSON
// record encrypted with the address's cipher, its MD5 in "sign", a request id, the
// channel, version and platform in headers, the account's access token, a timeout, and
// one answer record whose integer `code` is 0 on success.
//
// Requests complete through callbacks from HttpClient::Poll on the main thread. Every
// request ends in exactly one completion: success only for a decodable JSON answer with
// an integer `code` of 0.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/HttpClient.h"
#include "sdk/attribution/AFConversionInfo.h"
#include "sdk/http/BackendValues.h"
#include "sdk/http/BaseRequestBean.h"
#include "sdk/http/BaseResponseBean.h"
#include "sdk/http/iHttp.h"
#include "sdk/log/QueltLog.h"
#include "sdk/time/DateTime.h"

namespace sdk {

template <class L>
using RequestComplete = std::function<void(bool success, const L& answer)>;
using OnRequestComlete =
    std::function<void(bool success, const std::string& msg, int code, const std::string& data)>;

// What every back-end service shares; BaseHttp<T> adds the per-service statics.
class HttpService : public iHttp {
public:
    static constexpr int kNoNetworkCode = -1;      // no network, no status, or a transport failure
    static constexpr int kInvalidAnswerCode = -2;  // empty, not JSON, or no integer `code`
    static constexpr int kEncryptionFailedCode = -3;
    static constexpr double kTimeoutSeconds = 10.0;
    static constexpr const char* kNotReachable = "NotReachable";

    HttpService();
    ~HttpService() override;
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    // Sets baseUrl and defaultHeaders from the configuration asset.
    virtual void Init() = 0;

    std::string Encrypt(const std::string& text) override;  // throws when the cipher fails
    std::string Decrypt(const std::string& text) override;  // the text itself when it fails

    // Body form (any method but the query method) or query form (backend::kQueryMethod).
    template <class L, class R>
    void SendRequest(const R& data, const std::string& path, RequestComplete<L> done,
                     const std::string& method = backend::kBodyMethod,
                     double timeoutSeconds = kTimeoutSeconds) {
        nlohmann::ordered_json json;
        to_json(json, data);
        SendRequestFromJObject<L>(json, path, std::move(done), method, timeoutSeconds);
    }
    template <class L>
    void SendRequestFromJObject(const nlohmann::ordered_json& data, const std::string& path,
                                RequestComplete<L> done,
                                const std::string& method = backend::kBodyMethod,
                                double timeoutSeconds = kTimeoutSeconds) {
        Dispatch(&data, path, method, timeoutSeconds, Adapt<L>(std::move(done)));
    }
    // No data: the bare address, an empty "sign".
    template <class L>
    void SendRequestWithoutData(const std::string& path, RequestComplete<L> done,
                                const std::string& method = backend::kBodyMethod,
                                double timeoutSeconds = kTimeoutSeconds) {
        Dispatch(nullptr, path, method, timeoutSeconds, Adapt<L>(std::move(done)));
    }

    // The operation and the data travel in `method` as path, separator and query text.
    void Get(const nlohmann::ordered_json& data, const std::string& path, OnRequestComlete done);
    template <class R>
    void Get(const R& data, const std::string& path, OnRequestComlete done) {
        nlohmann::ordered_json json;
        to_json(json, data);
        Get(json, path, std::move(done));
    }
    void Post(const nlohmann::ordered_json& data, const std::string& path, OnRequestComlete done);

    platform::HttpRequest CreateWebRequest(const std::string& url, const std::string& method) const;

    // 1970-01-01 00:00:00, where time stamps count from.
    static constexpr DateTime epoch = DateTime::Epoch();
    // The path, the query separator and the record's members as name "=" value joined by
    // "&", the text a query-style call carries.
    static std::string CrateGetApiWrapper(const nlohmann::ordered_json& record, const std::string& path);
    template <class R>
    static std::string CrateGetApiWrapper(const R& record, const std::string& path) {
        nlohmann::ordered_json json;
        to_json(json, record);
        return CrateGetApiWrapper(json, path);
    }
    // Milliseconds from `epoch` to the local clock's reading (local wall-clock time).
    static std::int64_t GetTimeStamp();

    std::vector<platform::HttpHeader> defaultHeaders;  // insertion order
    std::string baseUrl;
    std::string platformName = backend::kPlatformName;

    // The client requests go through: the process's shared one, which the engine's
    // frames poll (a test may put its own in its place; none gives the shared one back).
    static platform::HttpClient& Client();
    static void SetClient(platform::HttpClient* client);
    // The attribution record whose channel travels in every request. The attribution
    // adapter installs its cached record here; until then a default record.
    using ConversionInfoSource = std::function<AFConversionInfo()>;
    static void SetConversionInfoSource(ConversionInfoSource source);
    static AFConversionInfo ConversionInfo();
    // The credentials header's value: prefix and Base64 of key, separator and secret.
    static std::string CredentialsText();

protected:
    struct Outcome {
        bool success = false;
        int code = kNoNetworkCode;
        std::string msg;
        nlohmann::json answer;  // the parsed answer object, when there was one
    };
    using OutcomeHandler = std::function<void(const Outcome&)>;

    virtual const std::string& AuthorizationToken() const = 0;
    // Replaces a default header of that name in place, else appends it.
    void SetDefaultHeader(const std::string& name, const std::string& value);
    void Dispatch(const nlohmann::ordered_json* data, const std::string& path,
                  const std::string& method, double timeoutSeconds, OutcomeHandler done);

    template <class L>
    static OutcomeHandler Adapt(RequestComplete<L> done) {
        return [done = std::move(done)](const Outcome& outcome) {
            if (!done) return;
            L answer{};
            if (outcome.answer.is_object()) ReadAnswer(outcome.answer, answer);
            answer.code = outcome.code;
            answer.msg = outcome.msg;
            done(outcome.success, answer);
        };
    }

    // The answer step: exactly one call of done, whatever the response holds.
    void Answer(const std::string& path, const platform::HttpResponse& response,
                const OutcomeHandler& done);

private:
    std::shared_ptr<bool> alive_;  // completions of a service that is gone are dropped
};

template <class T>
class BaseHttp : public HttpService {
public:
    // Fills the authorization header when a request has none.
    static inline std::string Token;

    // The live service; none (and an error log) before one is created.
    static T* Instance() {
        if (!instance) {
            QueltLog::LogError("http service used before it was created");
            return nullptr;
        }
        return static_cast<T*>(instance);
    }

protected:
    BaseHttp() { instance = this; }
    ~BaseHttp() override {
        if (instance == this) instance = nullptr;
    }
    const std::string& AuthorizationToken() const override { return Token; }

    // Kept as the base until construction ends; cast when handed out.
    static inline HttpService* instance = nullptr;
};

}  // namespace sdk
