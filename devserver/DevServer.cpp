/*
 * Plays the SDK's back-end on a local HTTP server and lets a test script what it answers. A
 * service request is decrypted and its sign checked, then it is recorded, matched against the
 * scripted rules, given a default answer and, unless the rule picks another form, encrypted again.
 * Control calls under a separate prefix add rules, read the record and reset the server. Both
 * kinds of call share the rules, the record and the switches, and touch them only while holding
 * the mutex. The key address ties the two directions together: a request is opened and its answer
 * sealed with values derived from the same text.
 */
#include "devserver/DevServer.h"

#include <httplib.h>

#include <chrono>
#include <ctime>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/Crypto.h"
#include "platform/services/Files.h"
#include "sdk/crypto/EncryUtil.h"
#include "sdk/crypto/StringCategory.h"
#include "sdk/http/BackendValues.h"
#include "sdk/stats/BigDataFormat.h"
#include "sdk/time/ServerTimeMgr.h"

namespace devserver {
namespace {

namespace backend = sdk::backend;

constexpr const char* kControlPrefix = "/__devserver/";
constexpr int kSignMismatchCode = 4001;
constexpr int kUndecryptableCode = 4000;
// RuleProblem refuses longer delays and Serve caps them again. The wording of the "delayMs" rule
// repeats this number as text, so the two change together.
constexpr int kMaxDelayMs = 120000;
constexpr int kBadStatLineCode = 4002;
constexpr int kUnknownStatTableCode = 4003;

// Paths answered without any script. A path outside this list gets a 404 unless a rule matches it,
// so a new service path has to be added here as well as in DefaultAnswer when it needs data of its
// own.
const char* const kServicePaths[] = {
    backend::kPathLogin,        backend::kPathAfId,           backend::kPathFbAdd,
    backend::kPathFbCancel,     backend::kPathFbRefresh,      backend::kPathWithdraw,
    backend::kPathWithdrawFixed, backend::kPathWithdrawRecord, backend::kPathStrategy,
    backend::kPathGameConfig,   backend::kPathStat,           backend::kPathAntiCheat,
    backend::kPathMsgPull,
};

// The addresses the HTTP library files among a request's headers: the server's own
// knowledge of the connection, kept apart from what the client sent.
const char* const kConnectionFields[] = {"LOCAL_ADDR", "LOCAL_PORT", "REMOTE_ADDR", "REMOTE_PORT"};

bool IsConnectionField(const std::string& name) {
    for (const char* field : kConnectionFields)
        if (name == field) return true;
    return false;
}

// Rejects fractions by type, not by value: 2.0 is stored as a floating-point number and fails even
// though it is whole. Comparing as double lets a huge unsigned number fail the range test instead
// of wrapping in a narrower type. Both bounds are included.
bool IsWholeNumber(const nlohmann::json& value, double lowest, double highest) {
    if (!value.is_number_integer() && !value.is_number_unsigned()) return false;
    const double n = value.get<double>();
    return n >= lowest && n <= highest;
}

// What is wrong with a scripted rule, naming the member; empty when it reads. Members that
// become part of the answer (`code`, `msg`, `data`, `answer`) may be of any kind: a test
// of a hostile back-end needs the wrong ones.
std::string RuleProblem(const nlohmann::json& rule) {
    struct Member {
        const char* name;
        const char* wanted;
        bool (*fits)(const nlohmann::json&);
    };
    // One row for each checked member: its name, the wording for the error and the test. The
    // lambdas capture nothing, which is what lets them convert to plain function pointers.
    static const Member kMembers[] = {
        {"path", "a string", [](const nlohmann::json& v) { return v.is_string(); }},
        {"times", "a whole number from 1 up", [](const nlohmann::json& v) { return IsWholeNumber(v, 1, 1e9); }},
        {"status", "an HTTP status from 100 to 599",
         [](const nlohmann::json& v) { return IsWholeNumber(v, 100, 599); }},
        {"delayMs", "a whole number of milliseconds from 0 to 120000",
         [](const nlohmann::json& v) { return IsWholeNumber(v, 0, kMaxDelayMs); }},
        {"dropData", "true or false", [](const nlohmann::json& v) { return v.is_boolean(); }},
        {"dropCode", "true or false", [](const nlohmann::json& v) { return v.is_boolean(); }},
        {"form", "one of \"encrypted\", \"plain\", \"garbage\", \"empty\", \"raw\"",
         [](const nlohmann::json& v) {
             if (!v.is_string()) return false;
             const auto& f = v.get_ref<const std::string&>();
             // The names Serve compares against. "encrypted" has no branch there and falls to the
             // last one, so a form added here without a branch would be sent encrypted.
             return f == "encrypted" || f == "plain" || f == "garbage" || f == "empty" || f == "raw";
         }},
        {"body", "a string", [](const nlohmann::json& v) { return v.is_string(); }},
        {"reward", "true or false", [](const nlohmann::json& v) { return v.is_boolean(); }},
        {"adStrategy", "an object of business codes", [](const nlohmann::json& v) { return v.is_object(); }},
    };
    // Absent members pass and names outside the table are not looked at. The first misfit in table
    // order is the one reported: {"times": 0, "status": 20} complains about "times" only.
    for (const Member& m : kMembers) {
        auto it = rule.find(m.name);
        if (it != rule.end() && !m.fits(*it)) return std::string("the rule's \"") + m.name + "\" must be " + m.wanted;
    }
    return {};
}

// Compressed bytes are not valid JSON text, so they are Base64-encoded before they go into a
// string member.
std::string Pack(const std::string& json) {
    return platform::Crypto::Base64Encode(platform::Crypto::GzipCompress(json));
}

// Current time in UTC, written in the SDK's own server time format so that both sides share one
// definition of it.
std::string ServerNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof text, sdk::ServerTimeMgr::kServerTimeFormat, &utc);
    return text;
}

// Empty pieces are dropped, so "a,,b" gives a and b, and an empty string gives an empty list.
// Spaces are kept as part of a code.
std::vector<std::string> SplitCodes(const std::string& codes) {
    std::vector<std::string> out;
    std::stringstream stream(codes);
    std::string code;
    while (std::getline(stream, code, ',')) {
        if (!code.empty()) out.push_back(code);
    }
    return out;
}

// URL-safe Base64 without padding back to the standard form.
std::string FromUrlSafe(std::string text) {
    // For example "-_8" becomes "+/8" and then "+/8=", since the length must be a multiple of
    // four. Text already in the standard form passes through unchanged.
    for (char& c : text) {
        if (c == '-') c = '+';
        if (c == '_') c = '/';
    }
    while (text.size() % 4) text.push_back('=');
    return text;
}

// Must get the same address that Open used for the request, because both cipher inputs are derived
// from it. If encryption yields no value, the result is an empty body.
std::string Seal(const std::string& plain, const std::string& address) {
    return sdk::EncryUtil::AesEncrypt(plain, sdk::EncryUtil::GetPPPP(address),
                                      sdk::EncryUtil::GetVVVV(address))
        .value_or("");
}

}  // namespace

// reward_ reads the member settings_, not the parameter, which has already been moved from. That
// relies on settings_ being declared before reward_ in the class.
DevServer::DevServer(Settings settings) : settings_(std::move(settings)), reward_(settings_.reward) {
    const auto file = settings_.assets / "remote" / "NetConfig.json";
    auto text = platform::Files::ReadAll(file);
    // With exceptions turned off, broken JSON comes back as a discarded value. That is no object,
    // and neither is the null used for a missing file, so one is_object test catches both cases.
    nlohmann::json document = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!document.is_object()) {
        platform::Log::Error("devserver: " + file.string() +
                             " is missing or not JSON; serving an empty module document");
        document = {{"moduleConfigs", nlohmann::json::array()}};
    }
    // Packed once here, since the same text answers both the strategy call and the game
    // configuration call.
    packedModules_ = Pack(document.dump());

    const auto adFile = settings_.assets / "remote" / "adStrategy.json";
    auto adText = platform::Files::ReadAll(adFile);
    nlohmann::json ads = adText ? nlohmann::json::parse(*adText, nullptr, false) : nlohmann::json();
    if (ads.is_object()) {
        // Kept as loaded, while adStrategies_ takes the scripted changes; a reset copies this one
        // back.
        packagedAdStrategies_ = ads;
    } else {
        platform::Log::Error("devserver: " + adFile.string() +
                             " is missing or not JSON; no ad strategy is answered");
    }
    adStrategies_ = packagedAdStrategies_;
}

// The handlers capture this, so the DevServer must outlive the server's use of them.
void DevServer::Install(httplib::Server& server) {
    auto serve = [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); };
    auto control = [this](const httplib::Request& req, httplib::Response& res) {
        Control(req, res);
    };
    // Registered before the catch-all patterns below: handlers are tried in order of registration,
    // and "/.*" would match the control paths too.
    server.Get(R"(/__devserver/.*)", control);
    server.Post(R"(/__devserver/.*)", control);
    // The HTTP library refuses a POST that announces no body at all (no Content-Length,
    // not chunked), as `curl -X POST` sends one. A control call needs none (a reset without
    // a body resets everything), so such a call is answered here, before any body is read.
    server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        const bool bodiless = !req.has_header("Content-Length") && !req.has_header("Transfer-Encoding");
        // rfind with position 0 can match only at the start, so it serves as a "begins with" test.
        // Other requests, including control POSTs that announce a body, go on to the normal
        // routes.
        if (req.method != "POST" || !bodiless || req.path.rfind(kControlPrefix, 0) != 0)
            return httplib::Server::HandlerResponse::Unhandled;
        Control(req, res);
        return httplib::Server::HandlerResponse::Handled;
    });
    server.Get(R"(/.*)", serve);
    server.Post(R"(/.*)", serve);
}

// The fallback takes the Host header as sent, including a port if there is one, and puts a plain
// http scheme before it. Since the text feeds the key, a client that derives its key from a
// different spelling of the address needs keyAddress to be set.
std::string DevServer::Address(const httplib::Request& req) const {
    if (!settings_.keyAddress.empty()) return settings_.keyAddress;
    return "http://" + req.get_header_value("Host");
}

DevServer::Envelope DevServer::Open(const httplib::Request& req, const std::string& address) const {
    Envelope envelope;
    std::string cipher = req.body;
    // The query method carries its cipher text in the "data" parameter, in the URL-safe alphabet.
    // Otherwise the body is taken as it stands.
    if (req.method == backend::kQueryMethod && req.has_param("data")) {
        cipher = FromUrlSafe(req.get_param_value("data"));
    }
    if (cipher.empty()) {
        envelope.decrypted = true;  // a request without data carries an empty sign
    } else {
        try {
            envelope.plain = sdk::EncryUtil::AesDecrypt(cipher, sdk::EncryUtil::GetPPPP(address),
                                                        sdk::EncryUtil::GetVVVV(address))
                                 .value_or("");
            envelope.decrypted = true;
        } catch (const std::exception&) {
            envelope.decrypted = false;
        }
    }
    // The sign covers the plain text, not the cipher text, so it can be checked only after
    // decryption. A request that failed to decrypt never counts as signed.
    envelope.signOk = envelope.decrypted && req.get_header_value(backend::kHeaderSign) ==
                                                sdk::StringCategory::MD5(envelope.plain);
    return envelope;
}

// The oldest matching rule wins, and later ones for the same path wait until it is used up. A rule
// without "path" matches any path, and one without "times" stays until a reset. The caller must
// hold the mutex, as rules_ may change here.
std::optional<nlohmann::json> DevServer::TakeRule(const std::string& path) {
    for (auto it = rules_.begin(); it != rules_.end(); ++it) {
        const std::string rulePath = it->value("path", "*");
        if (rulePath != "*" && rulePath != path) continue;
        // A copy, because the stored rule may be erased a few lines on, which would leave the
        // iterator invalid.
        nlohmann::json rule = *it;
        if (it->contains("times")) {
            // With "times": 2, the first match stores 1 and the second finds 0 left and removes
            // the rule, so it applies to exactly two requests.
            const int left = (*it)["times"].get<int>() - 1;
            if (left <= 0) {
                rules_.erase(it);
            } else {
                (*it)["times"] = left;
            }
        }
        return rule;
    }
    return std::nullopt;
}

// Entries follow the order of the requested codes, and a code without a strategy is left out
// rather than reported. The caller holds the mutex, since scripts change reward_ and
// adStrategies_.
nlohmann::json DevServer::StrategyList(const std::string& bizCodes) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& code : SplitCodes(bizCodes)) {
        if (code == backend::kStartupBizCode) {
            list.push_back({{"vid", "dev-startup"},
                            {"fields",
                             {{{"fkey", backend::kRewardKey},
                               {"fvalue", reward_ ? backend::kRewardOn : backend::kRewardOff}},
                              {{"fkey", backend::kThrottleKey}, {"fvalue", "0"}}}}});
        } else if (code == backend::kModuleStrategyBizCode) {
            // The outer braces after "fields" make a list, here with a single key and value object
            // in it.
            list.push_back({{"vid", "dev-modules"},
                            {"fields",
                             {{{"fkey", backend::kModuleStrategyKey}, {"fvalue", packedModules_}}}}});
        } else if (code == backend::kAdNetworkBizCode || code == backend::kAdThrottleBizCode) {
            auto value = adStrategies_.find(code);
            // Scripting null for a code therefore withdraws its strategy until a reset or another
            // script call.
            if (value == adStrategies_.end() || value->is_null()) continue;
            const char* key = code == backend::kAdNetworkBizCode ? backend::kAdNetworkKey : backend::kAdThrottleKey;
            // The strategy travels as JSON text inside a string, not as a nested object, so the
            // receiver has to parse it a second time.
            list.push_back({{"vid", "dev-" + code}, {"fields", {{{"fkey", key}, {"fvalue", value->dump()}}}}});
        }
    }
    return list;
}

// Unlike StrategyList, which returns a bare array, this wraps its entries in an object under
// "list".
nlohmann::json DevServer::GameConfigList(const std::string& bizCodes) const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& code : SplitCodes(bizCodes)) {
        if (code == backend::kModuleGameBizCode) {
            list.push_back({{"bCode", backend::kModuleGameCode}, {"configContent", packedModules_}});
        }
    }
    return {{"list", list}};
}

// Checks an upload's shape only: the table must be known and the lines must have that table's
// number of fields. One bad line refuses the whole upload.
nlohmann::json DevServer::StatAnswer(const nlohmann::json& request) const {
    using sdk::BigDataFormat;
    auto text = [&request](const char* name) {
        // A missing member or one of another type reads as empty text, so a malformed request ends
        // in an error answer and not in a JSON exception.
        return request.is_object() && request.contains(name) && request[name].is_string()
                   ? request[name].get<std::string>()
                   : std::string();
    };
    const std::string table = text("tableName");
    int expected = 0;
    if (table == BigDataFormat::kEventTable) expected = BigDataFormat::kEventFieldCount;
    if (table == BigDataFormat::kUserTable) expected = BigDataFormat::kUserFieldCount;
    // Zero doubles as the mark for a table that matched neither name.
    if (expected == 0) return {{"code", kUnknownStatTableCode}, {"msg", "unknown table: " + table}};
    const std::string content = text("logContent");
    const auto lines = BigDataFormat::Split(content, BigDataFormat::kLineSeparator);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto fields = BigDataFormat::Split(lines[i], BigDataFormat::kFieldSeparator).size();
        if (static_cast<int>(fields) != expected) {
            return {{"code", kBadStatLineCode},
                    {"msg", "line " + std::to_string(i + 1) + " has " + std::to_string(fields) +
                                " fields, " + table + " takes " + std::to_string(expected)}};
        }
    }
    return {{"code", 0}, {"msg", "success"}, {"data", {{"lines", lines.size()}}}};
}

// Called by Serve with the mutex held, which the login counter and the switches read by
// StrategyList depend on.
nlohmann::json DevServer::DefaultAnswer(const std::string& path, const nlohmann::json& request) {
    const std::string bizCode =
        request.is_object() && request.contains("bizCode") && request["bizCode"].is_string()
            ? request["bizCode"].get<std::string>()
            : "";
    if (path == backend::kPathLogin) {
        // The number makes a login's token and invite code its own: 3 gives "devtoken-3" and
        // "DEV1003". A reset does not restart the count, so tokens are not reused after one.
        const int n = ++logins_;
        // The user id comes from the first 12 characters of this value's MD5, so a device keeps
        // its id over repeated logins and server restarts. Requests without a usable "batId" share
        // the id made from "unknown".
        const std::string device =
            request.is_object() && request.contains("batId") && request["batId"].is_string()
                ? request["batId"].get<std::string>()
                : "unknown";
        const std::string now = ServerNow();
        return {{"code", 0},
                {"msg", ""},
                {"data",
                 {{"assToken", "devtoken-" + std::to_string(n)},
                  {"userID", "dev-" + sdk::StringCategory::MD5(device).substr(0, 12)},
                  {"accStatus", 0},
                  {"userInviteCode", "DEV" + std::to_string(1000 + n)},
                  {"registerTime", now},
                  {"curTime", now},
                  {"userCountry", "US"},
                  {"currency", "USD"},
                  {"timeZone", "UTC"},
                  {"extra",
                   {{backend::kExtraActiveDays, 1},
                    {backend::kExtraRegisterDays, 1},
                    {backend::kExtraCreateTime, static_cast<double>(std::time(nullptr))}}}}}};
    }
    if (path == backend::kPathStrategy) {
        return {{"code", 0}, {"msg", ""}, {"data", StrategyList(bizCode)}};
    }
    if (path == backend::kPathStat) {
        return StatAnswer(request);
    }
    if (path == backend::kPathGameConfig) {
        return {{"code", 0}, {"msg", ""}, {"data", GameConfigList(bizCode)}};
    }
    // Reached by the remaining service paths, and also by an unlisted path that a rule has let
    // through.
    return {{"code", 0}, {"msg", "success"}, {"data", nlohmann::json::object()}};
}

void DevServer::Serve(const httplib::Request& req, httplib::Response& res) {
    bool known = false;
    for (const char* path : kServicePaths) known = known || req.path == path;

    const std::string address = Address(req);
    const Envelope envelope = Open(req, address);
    nlohmann::json parsed = nlohmann::json::parse(envelope.plain, nullptr, false);
    // A discarded value is not valid JSON when dumped and would spoil the record; null stands for
    // "no JSON" there.
    if (parsed.is_discarded()) parsed = nullptr;

    // Headers stay a list of name and value pairs because a name may occur more than once and an
    // object would keep just one of them.
    nlohmann::json headers = nlohmann::json::array();
    nlohmann::json connection = nlohmann::json::object();
    for (const auto& [name, value] : req.headers) {
        if (IsConnectionField(name))
            connection[name] = value;
        else
            headers.push_back({name, value});
    }

    nlohmann::json answer;
    std::optional<nlohmann::json> rule;
    {
        // Held while the request is recorded, a rule is taken and the default answer is built,
        // then released before any scripted delay, so a slow answer does not hold up other
        // requests or control calls.
        std::lock_guard lock(mutex_);
        // Recorded before any decision, so requests that end in a 404 or an error code show up
        // too. "plain" is null when decryption failed, which sets that case apart from an empty
        // text.
        received_.push_back({{"method", req.method},
                             {"path", req.path},
                             {"headers", headers},
                             {"connection", connection},
                             {"body", req.body},
                             {"plain", envelope.decrypted ? nlohmann::json(envelope.plain)
                                                          : nlohmann::json(nullptr)},
                             {"json", parsed},
                             {"sign", req.get_header_value(backend::kHeaderSign)},
                             {"signOk", envelope.signOk}});
        // Taken whatever the state of the request, so one with a bad sign still uses up one of the
        // rule's "times".
        rule = TakeRule(req.path);
        if (!known && !rule) {
            res.status = 404;
            res.set_content("unknown path", "text/plain");
            return;
        }
        // These refusals are ordinary answers with an error code. The rule is applied afterwards
        // and can still replace them.
        if (!envelope.decrypted) {
            answer = {{"code", kUndecryptableCode}, {"msg", "the request does not decrypt"}};
        } else if (!envelope.signOk) {
            answer = {{"code", kSignMismatchCode}, {"msg", "sign mismatch"}};
        } else {
            answer = DefaultAnswer(req.path, parsed);
        }
    }

    std::string form = "encrypted";
    if (rule) {
        const auto& r = *rule;
        // The order matters: a full "answer" comes first, single members then overwrite parts of
        // it, and the drops come last. A rule with both "data" and "dropData": true sends no data.
        if (r.contains("answer")) answer = r["answer"];
        if (r.contains("code")) answer["code"] = r["code"];
        if (r.contains("msg")) answer["msg"] = r["msg"];
        if (r.contains("data")) answer["data"] = r["data"];
        if (r.value("dropData", false)) answer.erase("data");
        if (r.value("dropCode", false)) answer.erase("code");
        if (r.contains("status")) res.status = r["status"].get<int>();
        form = r.value("form", form);
        const int delay = std::min(r.value("delayMs", 0), kMaxDelayMs);
        if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    }

    std::string body;
    if (form == "plain") {
        body = answer.dump();
    } else if (form == "garbage") {
        body = "<<this is neither Base64 nor JSON>> ~!";
    } else if (form == "empty") {
        body.clear();
    } else if (form == "raw") {
        // The rule can be read without a check here, because form differs from "encrypted" only
        // when a rule has set it.
        body = rule->value("body", "");
    } else {
        body = Seal(answer.dump(), address);
    }
    res.set_content(body, "text/plain");
}

void DevServer::Control(const httplib::Request& req, httplib::Response& res) {
    // Both routes to this method require the prefix, so the cut cannot run past the end.
    // "/__devserver/reset" leaves "reset".
    const std::string what = req.path.substr(std::string(kControlPrefix).size());
    std::lock_guard lock(mutex_);
    if (what == "health") {
        res.set_content(R"({"ok":true})", "application/json");
    } else if (what == "received" && req.method == "GET") {
        // Reading does not clear the record; only a reset does.
        res.set_content(received_.dump(), "application/json");
    } else if (what == "script" && req.method == "POST") {
        auto rule = nlohmann::json::parse(req.body, nullptr, false);
        if (!rule.is_object()) {
            res.status = 400;
            res.set_content("a rule is a JSON object", "text/plain");
            return;
        }
        // Checked before anything is changed, so a refused script leaves the server as it was.
        // TakeRule and Serve later read these members by type and would throw on a wrong one.
        if (const std::string problem = RuleProblem(rule); !problem.empty()) {
            res.status = 400;
            res.set_content(problem, "text/plain");
            return;
        }
        // Switches that change later answers rather than answer a request themselves.
        std::size_t switches = 0;
        if (rule.contains("reward")) {
            reward_ = rule["reward"].get<bool>();
            ++switches;
        }
        if (rule.contains("adStrategy")) {
            const auto& strategies = rule["adStrategy"];
            if (!strategies.is_object()) {
                res.status = 400;
                res.set_content("adStrategy is an object of business codes", "text/plain");
                return;
            }
            // Merged code by code: strategies that the script does not name keep their current
            // value.
            for (const auto& [code, value] : strategies.items()) adStrategies_[code] = value;
            ++switches;
        }
        // A script made only of switches is not queued: {"reward": true} has one member and one
        // switch. {"reward": true, "status": 500} has two members, so it is queued as well as
        // switched. A "path" queues it in any case, while an empty object does nothing.
        if (rule.contains("path") || rule.size() > switches) {
            rules_.push_back(rule);
        }
        res.set_content(R"({"ok":true})", "application/json");
    } else if (what == "reset" && req.method == "POST") {
        rules_.clear();
        // A fresh empty array, so that reading the record right after a reset gives [] and not
        // null.
        received_ = nlohmann::json::array();
        reward_ = settings_.reward;
        adStrategies_ = packagedAdStrategies_;
        res.set_content(R"({"ok":true})", "application/json");
    } else {
        res.status = 404;
        res.set_content("unknown control call", "text/plain");
    }
}

}  // namespace devserver
