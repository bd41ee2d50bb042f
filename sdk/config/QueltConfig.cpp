/*
 * Reads the SDK's settings from a JSON asset and shares them, read-only, with the whole process.
 * The static accessors go through Instance(), which loads the asset on first use and keeps it
 * until SetInstance() replaces it. Parse() builds a configuration field by field, falling back to
 * defaults, while Load() reads a given path without touching the shared one. A mutex guards the
 * shared pointer; the configuration behind it is const, so readers need no lock once they hold it.
 */
#include "sdk/config/QueltConfig.h"

#include <cctype>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/services/NetAddress.h"
#include "platform/services/Files.h"
#include "sdk/config/AssetUtils.h"
#include "sdk/crypto/EncryUtil.h"

namespace sdk {
namespace {

// The mutex guards both other members. It is not recursive: code that runs while it is held must
// not call Instance() or SetInstance().
struct State {
    std::mutex mutex;
    std::shared_ptr<const QueltConfig> instance;
    bool missingLogged = false;
};
// A function-local static is built on first use, so static initialisers in other files can reach
// it too.
State& TheState() {
    static State s;
    return s;
}

// substr() shortens the count to what is there, so a text shorter than the prefix just compares
// unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Warns when the debug scheme sends traffic (credentials included) in the clear to a
// machine other than this one.
void WarnAboutPlainHttp(const QueltConfig& config) {
    for (const std::string& url : {config.ServerUrlOf(), config.StatUrlOf()}) {
        if (QueltConfig::IsPlainHttpToRemote(url))
            platform::Log::Warning("QueltConfig: debug is on, so back-end traffic to " + url +
                                   " goes over plain http, credentials included");
    }
}

// Fits bool and std::string fields only, since any T but bool is checked as a string. A missing or
// null member keeps the default silently; a mistyped one, such as "debug": "true" in quotes, keeps
// it with an error. The check comes before get<T>(), which would throw on a mismatch.
template <class T>
void ReadField(const nlohmann::json& object, const char* name, T& field, std::string_view origin) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    bool fits = std::is_same_v<T, bool> ? it->is_boolean() : it->is_string();
    if (!fits) {
        platform::Log::Error(std::string(origin) + ": the field \"" + name + "\" has the wrong type; using its default");
        return;
    }
    field = it->get<T>();
}

}  // namespace

std::optional<QueltConfig> QueltConfig::Parse(std::string_view json, std::string_view origin) {
    nlohmann::json object = platform::ParseJson(json);
    // Only a text that is not an object is refused as a whole; a bad field costs no more than that
    // field.
    if (!object.is_object()) {
        platform::Log::Error(std::string(origin) + ": not a JSON object");
        return std::nullopt;
    }
    QueltConfig c;
    ReadField(object, "serverUrl", c.serverUrl, origin);
    ReadField(object, "statUrl", c.statUrl, origin);
    ReadField(object, "appKey", c.appKey, origin);
    ReadField(object, "appSecret", c.appSecret, origin);
    ReadField(object, "fyrAppId", c.fyrAppId, origin);
    ReadField(object, "afDevKey", c.afDevKey, origin);
    ReadField(object, "iosAppId", c.iosAppId, origin);
    ReadField(object, "oneLinkID", c.oneLinkID, origin);
    ReadField(object, "nmKey", c.nmKey, origin);
    ReadField(object, "useLocalValueConfig", c.useLocalValueConfig, origin);
    ReadField(object, "forceLocalValueConfig", c.forceLocalValueConfig, origin);
    ReadField(object, "localValueConfig", c.localValueConfig, origin);
    ReadField(object, "maxAppKey", c.maxAppKey, origin);
    ReadField(object, "insUnitId", c.insUnitId, origin);
    ReadField(object, "videoUnitId", c.videoUnitId, origin);
    ReadField(object, "bannerUnitId", c.bannerUnitId, origin);
    ReadField(object, "openUnitId", c.openUnitId, origin);
    ReadField(object, "debug", c.debug, origin);
    ReadField(object, "printLog", c.printLog, origin);
    return c;
}

std::optional<QueltConfig> QueltConfig::Load(const std::filesystem::path& path) {
    auto text = platform::Files::ReadAll(path);
    if (!text) {
        platform::Log::Error("QueltConfig: the configuration asset " + path.string() + " is missing");
        return std::nullopt;
    }
    return Parse(*text, "QueltConfig " + path.string());
}

std::shared_ptr<const QueltConfig> QueltConfig::Instance() {
    auto& s = TheState();
    {
        std::lock_guard lock(s.mutex);
        if (s.instance) return s.instance;
    }
    // Loaded without the lock, so reading the file does not hold up other threads. Two threads may
    // both load here; the second check below keeps the first result, or one set meanwhile through
    // SetInstance().
    auto loaded = AssetUtils::GetScriptableObject<QueltConfig>("QueltConfig", "Assets/Resources", false, false);
    std::lock_guard lock(s.mutex);
    if (s.instance) return s.instance;
    if (!loaded) {
        // Logged once per SetInstance() call at most, since each accessor call comes back here
        // while the asset is missing.
        if (!s.missingLogged)
            platform::Log::Error("QueltConfig: the configuration asset is missing from the packed resources (" +
                                 (platform::AssetDirectory::Get() / AssetUtils::kResourcesFolder).string() + ")");
        s.missingLogged = true;
        // One shared default configuration, deliberately not stored in s.instance: the next call
        // tries the asset again, so one that appears later is still picked up.
        static const auto empty = std::make_shared<const QueltConfig>();
        return empty;
    }
    s.instance = std::make_shared<const QueltConfig>(std::move(*loaded));
    // Runs with the mutex held and gets the configuration as an argument instead of asking
    // Instance() for it.
    WarnAboutPlainHttp(*s.instance);
    return s.instance;
}

void QueltConfig::SetInstance(std::shared_ptr<const QueltConfig> config) {
    {
        std::lock_guard lock(TheState().mutex);
        // A null pointer drops the shared configuration, and the next Instance() call loads the
        // asset again. Copied, not moved, because the argument is used again below.
        TheState().instance = config;
        TheState().missingLogged = false;
    }
    if (config) WarnAboutPlainHttp(*config);
}

// The accessors return copies, because the shared_ptr from Instance() ends with the statement and
// a reference could outlive its configuration. Two calls may see different configurations if
// SetInstance() runs between them; hold one Instance() result when values must match.
std::string QueltConfig::AppKey() { return Instance()->appKey; }
std::string QueltConfig::AppSecret() { return Instance()->appSecret; }
std::string QueltConfig::FyrAppId() { return Instance()->fyrAppId; }
std::string QueltConfig::AfDevKey() { return Instance()->afDevKey; }
std::string QueltConfig::IOSAppId() { return Instance()->iosAppId; }
std::string QueltConfig::OneLinkID() { return Instance()->oneLinkID; }
std::string QueltConfig::NetMarvelKey() { return Instance()->nmKey; }
std::string QueltConfig::VideoUnitId() { return Instance()->videoUnitId; }
std::string QueltConfig::InsUnitId() { return Instance()->insUnitId; }
std::string QueltConfig::BannerUnitId() { return Instance()->bannerUnitId; }
std::string QueltConfig::OpenUnitId() { return Instance()->openUnitId; }
bool QueltConfig::IsDebug() { return Instance()->debug; }
bool QueltConfig::IsPrintLog() { return Instance()->printLog; }
bool QueltConfig::UseLocalValueConfig() { return Instance()->useLocalValueConfig; }
bool QueltConfig::ForceLocalValueConfig() { return Instance()->forceLocalValueConfig; }
std::string QueltConfig::LocalValueConfig() { return Instance()->localValueConfig; }
std::string QueltConfig::ServerUrl() { return Instance()->ServerUrlOf(); }
std::string QueltConfig::StatUrl() { return Instance()->StatUrlOf(); }

std::string QueltConfig::MaxAppKey() {
    // The asset holds this key encrypted, and each call decrypts it afresh; the stored field
    // itself stays as it was read.
    return EncryUtil::DecrypData(Instance()->maxAppKey, "", EncryUtil::EntryType::AES);
}

std::string QueltConfig::WithScheme(std::string_view stored, bool debug) {
    std::string scheme = debug ? "http://" : "https://";
    if (StartsWith(stored, "http")) {
        if (StartsWith(stored, "https://")) return scheme + std::string(stored.substr(8));
        if (StartsWith(stored, "http://")) return scheme + std::string(stored.substr(7));
        return std::string(stored);
    }
    return scheme + std::string(stored);
}

bool QueltConfig::IsPlainHttpToRemote(std::string_view url) {
    // Any other scheme, or none, counts as not plain http.
    if (!StartsWith(url, "http://")) return false;
    const std::string_view host = platform::NetAddress::HostOf(url);
    if (host.empty()) return false;  // no host: nothing is sent anywhere
    return !platform::NetAddress::IsLoopbackHost(host);
}

std::string QueltConfig::ToString() const {
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    // Both masked fields print the same mask whether or not they are set, so this text cannot show
    // that one is missing. The three local value settings are not printed.
    return "serverUrl: " + ServerUrlOf() + ",\nstatUrl: " + StatUrlOf() + ", \nappKey: " + appKey +
           ", \nappSecret: " + kSecretMask + ", \nfyrAppId: " + fyrAppId + ", \nafDevKey: " + afDevKey +
           ", \niosAppId: " + iosAppId + ", \noneLinkID: " + oneLinkID + ", \nnmKey: " + nmKey +
           ", \nmaxAppKey: " + kSecretMask + ", \ninsUnitId: " + insUnitId + ", \nvideoUnitId: " + videoUnitId +
           ", \nbannerUnitId: " + bannerUnitId + ", \nopenUnitId: " + openUnitId + ", \n" + "debug: " +
           flag(debug) + ", \n" + "printLog: " + flag(printLog);
}

}  // namespace sdk
