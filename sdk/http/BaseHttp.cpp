#include "sdk/http/BaseHttp.h"

#include <cctype>
#include <exception>
#include <optional>

#include "platform/core/Random.h"
#include "platform/core/JsonText.h"
#include "platform/services/Reachability.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/crypto/EncryUtil.h"
#include "sdk/crypto/StringCategory.h"
#include "sdk/crypto/Utils.h"
#include "sdk/device/DevicePlatform.h"
#include "sdk/device/QueltDeviceMgr.h"
#include "sdk/http/HttpFYR.h"
#include "sdk/http/LogMask.h"

namespace sdk {
namespace {

HttpService::ConversionInfoSource gConversionInfo;

// A later setting of the same name replaces the earlier one where it stands.
void SetHeader(std::vector<platform::HttpHeader>& headers, const std::string& name,
               const std::string& value) {
    for (auto& header : headers) {
        if (StringCategory::EqualsIgnoreCase(header.name, name)) {
            header.value = value;
            return;
        }
    }
    headers.push_back({name, value});
}

bool HasHeader(const std::vector<platform::HttpHeader>& headers, std::string_view name) {
    for (const auto& header : headers) {
        if (StringCategory::EqualsIgnoreCase(header.name, name)) return true;
    }
    return false;
}

// A member's value as the query text shows it.
std::string ValueText(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

// Every member as name "=" value, joined by "&", leaving out the member `skip`.
std::string JoinedQuery(const nlohmann::ordered_json& object, std::string_view skip = {}) {
    std::string query;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == skip) continue;
        if (!query.empty()) query += "&";
        query += it.key() + "=" + ValueText(it.value());
    }
    return query;
}

bool ExemptFromAccessToken(const std::string& path) {
    return path.find(backend::kPathStrategy) != std::string::npos ||
           path.find(backend::kPathAntiCheat) != std::string::npos ||
           path.find(backend::kPathMsgPull) != std::string::npos;
}

// The device's own identifier for the request id: the per-installation id the device
// information keeps.
std::string DeviceIdentifier() { return QueltDeviceMgr::privateId(); }

}  // namespace

HttpService::HttpService() : alive_(std::make_shared<bool>(true)) {
    if (DevicePlatform::IsIPhone()) platformName = backend::kPlatformNameIos;
}
HttpService::~HttpService() = default;

platform::HttpClient& HttpService::Client() { return platform::HttpClient::Shared(); }
void HttpService::SetClient(platform::HttpClient* client) { platform::HttpClient::InstallShared(client); }

void HttpService::SetConversionInfoSource(ConversionInfoSource source) {
    gConversionInfo = std::move(source);
}
AFConversionInfo HttpService::ConversionInfo() {
    return gConversionInfo ? gConversionInfo() : AFConversionInfo{};
}

std::string HttpService::CredentialsText() {
    return std::string(backend::kCredentialsPrefix) +
           Utils::Base64Encode(QueltConfig::AppKey() + backend::kCredentialsSeparator +
                               QueltConfig::AppSecret());
}

std::string HttpService::Encrypt(const std::string& text) {
    return EncryUtil::EncryData(text, baseUrl, EncryUtil::EntryType::AES);
}

std::string HttpService::Decrypt(const std::string& text) {
    return EncryUtil::DecrypData(text, baseUrl, EncryUtil::EntryType::AES);
}

void HttpService::SetDefaultHeader(const std::string& name, const std::string& value) {
    SetHeader(defaultHeaders, name, value);
}

platform::HttpRequest HttpService::CreateWebRequest(const std::string& url,
                                                    const std::string& method) const {
    platform::HttpRequest request;
    request.url = url;
    request.method = method;
    return request;
}

void HttpService::Dispatch(const nlohmann::ordered_json* data, const std::string& path,
                           const std::string& method, double timeoutSeconds,
                           OutcomeHandler done) {
    if (!platform::Reachability::IsReachable()) {
        done({false, kNoNetworkCode, kNotReachable, {}});
        return;
    }

    std::string url;
    std::string body;
    std::string sign;
    std::string sendMethod = method;
    try {
        if (!data) {
            url = baseUrl + path;
        } else if (method == backend::kQueryMethod) {
            std::string query;
            for (auto it = data->begin(); it != data->end(); ++it) {
                query += it.key() + "=" + ValueText(it.value()) + "&";
            }
            sign = StringCategory::MD5(query);
            url = baseUrl + path + backend::kPathSuffix + StringCategory::URLSafe(Encrypt(query));
            QueltLog::Log("request address: " + baseUrl + path + backend::kPathSuffix + "...");
        } else {
            const std::string text = data->dump();
            sign = StringCategory::MD5(text);
            url = baseUrl + path;
            QueltLog::Log("request " + path + " " + LogMask::Json(text));
            body = Encrypt(text);
        }
    } catch (const std::exception& e) {
        QueltLog::LogError("request " + path + " not sent: " + e.what());
        done({false, kEncryptionFailedCode, e.what(), {}});
        return;
    }

    platform::HttpRequest request = CreateWebRequest(url, sendMethod);
    request.timeoutSeconds = timeoutSeconds;
    request.body = std::move(body);
    auto& headers = request.headers;
    headers = defaultHeaders;
    if (!HasHeader(headers, "Authorization")) SetHeader(headers, "Authorization", AuthorizationToken());
    SetHeader(headers, backend::kHeaderChannel, ConversionInfo().channel);
    SetHeader(headers, backend::kHeaderVersionName, QueltDeviceMgr::VersionName());
    SetHeader(headers, backend::kHeaderPlatform, platformName);
    SetHeader(headers, backend::kHeaderRid,
              StringCategory::MD5(DeviceIdentifier() +
                                  std::to_string(platform::Random::Shared().Range(0, 999999))));
    SetHeader(headers, backend::kHeaderSign, sign);
    if (!ExemptFromAccessToken(path)) SetHeader(headers, backend::kHeaderAccessToken, HttpFYR::Token);
    QueltLog::Log("request headers " + path + " " + LogMask::Headers(headers));

    std::weak_ptr<bool> alive = alive_;
    Client().Send(std::move(request),
                  [this, alive, path, done = std::move(done)](const platform::HttpResponse& r) {
                      if (alive.expired()) return;
                      Answer(path, r, done);
                  });
}

void HttpService::Answer(const std::string& path, const platform::HttpResponse& response,
                         const OutcomeHandler& done) {
    const bool transportFailed =
        response.result != platform::HttpResult::Ok || response.status >= 400;
    if (transportFailed) {
        std::string text = response.body;
        if (!text.empty() && StringCategory::IsBase64String(text)) {
            try {
                text = Decrypt(text);
            } catch (const std::exception& e) {
                QueltLog::LogError(std::string("answer not decrypted: ") + e.what());
            }
        }
        const std::string error = response.error.empty()
                                      ? "HTTP " + std::to_string(response.status)
                                      : response.error;
        QueltLog::LogError("request " + path + " failed: " + error + " " + LogMask::Json(text));
        const int code = response.result == platform::HttpResult::Ok && response.status != 0
                             ? static_cast<int>(response.status)
                             : kNoNetworkCode;
        done({false, code, text.empty() ? error : text, {}});
        return;
    }

    const std::string text = Decrypt(response.body);
    auto parsed = platform::ParseJson(text);
    const char* problem = nullptr;
    std::optional<int> code;
    if (text.empty()) {
        problem = "the answer is empty";
    } else if (platform::JsonNestingDepth(text) > platform::kMaxJsonDepth) {
        problem = "the answer is nested too deeply";
    } else if (parsed.is_discarded() || !parsed.is_object()) {
        problem = "the answer is not a JSON object";
    } else if (code = IntIn(parsed, "code"); !code) {
        problem = "the answer has no integer code in range";
    }
    if (problem) {
        QueltLog::LogError("request " + path + ": " + problem + ": " + LogMask::Json(text));
        done({false, kInvalidAnswerCode, problem, {}});
        return;
    }

    const std::string msg = TextOf(parsed, "msg");
    if (*code != 0) {
        QueltLog::LogError("request " + path + " answered code " + std::to_string(*code) + ": " +
                           LogMask::Json(text));
        done({false, *code, msg, std::move(parsed)});
        return;
    }
    QueltLog::Log("answer " + path + " " + LogMask::Json(text));
    done({true, 0, msg, std::move(parsed)});
}

void HttpService::Get(const nlohmann::ordered_json& data, const std::string& path,
                      OnRequestComlete done) {
    nlohmann::ordered_json json = data.is_object() ? data : nlohmann::ordered_json::object();
    if (!json.contains("random")) json["random"] = RandomRequestNumber();
    if (json.contains("method") && ValueText(json["method"]).empty()) json.erase("method");
    const std::string query = JoinedQuery(json, "method");
    json.erase("method");
    json["method"] = path + backend::kGetSeparator + query;
    if (json.contains("new") && ValueText(json["new"]).empty()) json.erase("new");
    if (!json.contains("new")) json["new"] = backend::kNewMarker;

    SendRequestFromJObject<BaseJsonResponseBean>(
        json, path,
        [done = std::move(done)](bool success, const BaseJsonResponseBean& answer) {
            if (done) done(success, answer.msg, answer.code, answer.data.dump());
        });
}

std::string HttpService::CrateGetApiWrapper(const nlohmann::ordered_json& record, const std::string& path) {
    return path + backend::kGetSeparator + JoinedQuery(record.is_object() ? record : nlohmann::ordered_json::object());
}

std::int64_t HttpService::GetTimeStamp() { return (DateTime::Now().ticks - epoch.ticks) / (DateTime::kTicksPerSecond / 1000); }

void HttpService::Post(const nlohmann::ordered_json& data, const std::string& path,
                       OnRequestComlete done) {
    nlohmann::ordered_json json = data.is_object() ? data : nlohmann::ordered_json::object();
    json["random"] = RandomRequestNumber();
    json["new"] = backend::kNewMarker;
    json["method"] = path;
    SendRequestFromJObject<BaseJsonResponseBean>(
        json, path,
        [done = std::move(done)](bool success, const BaseJsonResponseBean& answer) {
            if (done) done(success, answer.msg, answer.code, answer.data.dump());
        });
}

}  // namespace sdk
