/*
 * Stamps event bodies with the operation and marker and uploads them to the statistics address, or
 * to the server's when none is set.
 */
#include "sdk/http/HttpStat.h"

#include "sdk/config/QueltConfig.h"

namespace sdk {
namespace {
constexpr const char* kStatMethod = "stat";
}

void to_json(nlohmann::ordered_json& j, const BigData& r) {
    j = nlohmann::ordered_json::object();
    WriteBase(j, r);
    j["cst"] = r.cst;
    j["tableName"] = r.tableName;
    j["versioncode"] = r.versioncode;
    j["logContent"] = r.logContent;
}

void HttpStat::Init() {
    // An empty statistics address falls back to the server's; the cipher follows.
    const std::string stat = QueltConfig::Instance() ? QueltConfig::Instance()->statUrl : "";
    // Without a configuration instance stat is empty too, so that case also takes ServerUrl.
    baseUrl = stat.empty() ? QueltConfig::ServerUrl() : QueltConfig::StatUrl();
    defaultHeaders.clear();
    SetDefaultHeader(backend::kHeaderA, backend::kHeaderAValue);
    SetDefaultHeader(backend::kHeaderB, CredentialsText());
}

void HttpStat::Stamp(BigData& body) {
    body.method = kStatMethod;
    body.new_ = std::string(backend::kNewMarker);
}

// body is taken by value, so stamping changes this copy and not the caller's.
void HttpStat::SendEvent(BigData body, std::function<void(bool)> done) {
    Stamp(body);
    SendRequest<BaseResponseBean>(body, StatPath, [done](bool success, const BaseResponseBean&) {
        if (done) done(success);
    });
}

}  // namespace sdk
