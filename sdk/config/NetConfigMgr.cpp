/*
 * Finds the packed module document, unpacks it and indexes the text of each module by name for
 * later lookups. LoadModuleConfig() either uses the asset's copy alone, when that is forced, or
 * tries the strategy service, then the game configuration, then the asset's copy. Each source ends
 * in ParseModuleConfig(), which replaces the shared module map only after a document has parsed in
 * full. Lookups depend on the loaded flag, so they find nothing until a load has succeeded.
 */
#include "sdk/config/NetConfigMgr.h"

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "sdk/config/QueltConfig.h"
#include "sdk/crypto/StringCategory.h"
#include "sdk/http/BackendValues.h"
#include "sdk/http/HttpGame.h"
#include "sdk/http/HttpStrategy.h"

namespace sdk {
namespace {

// Can be true while gModules is empty: a forced but empty copy counts as loaded. Lookups must
// check both.
bool gLoaded = false;
// None while no document was ever parsed (also when the forced copy was empty).
std::optional<std::map<std::string, std::string>> gModules;
std::function<void(const std::string&)> gStrategyIdListener;

using Report = std::function<void(bool)>;

void ReportOnce(const Report& callback, bool loaded) {
    // Calling an empty std::function throws, so a load without a callback needs this check.
    if (callback) callback(loaded);
}

// Last resort: the copy packed with the configuration asset.
void ParseAssetCopy() {
    const std::string copy = QueltConfig::LocalValueConfig();
    // Nothing is returned: callers read the outcome from gLoaded, which stays as it was when the
    // copy is empty or malformed.
    if (copy.empty()) return;
    QueltLog::Log("module configuration from the asset's copy");
    if (!NetConfigMgr::ParseModuleConfig(copy)) {
        QueltLog::LogError("the asset's module configuration is malformed");
    }
}

void LoadFromGameConfig(Report callback) {
    HttpGame* game = HttpGame::Instance();
    if (!game) {
        ParseAssetCopy();
        ReportOnce(callback, gLoaded);
        return;
    }
    // The callback is captured by value, so it stays valid if the answer comes after this function
    // has returned.
    game->FetchConfig(backend::kModuleGameBizCode,
                      [callback](bool success, const std::vector<GameConfig>* list) {
                          bool parsed = false;
                          if (success && list) {
                              for (const auto& config : *list) {
                                  if (config.bCode != backend::kModuleGameCode) continue;
                                  const auto& content = config.configContent;
                                  // A string is taken raw, since dump() would wrap it in quotes
                                  // and escapes that are not part of the packed text. Null becomes
                                  // empty and is skipped below.
                                  const std::string text =
                                      content.is_string()  ? content.get<std::string>()
                                      : content.is_null() ? std::string()
                                                           : content.dump();
                                  if (text.empty()) continue;
                                  QueltLog::Log("module configuration from the game configuration");
                                  if (NetConfigMgr::ParseModuleConfig(text)) {
                                      // The loop goes on after a success, so of several matching
                                      // documents the last one that parses stays in force.
                                      parsed = true;
                                  } else {
                                      QueltLog::LogError(
                                          "the game configuration's module document is "
                                          "malformed; trying the next source");
                                  }
                              }
                          }
                          // Also reached when the request succeeded but held no matching entry.
                          if (!parsed) ParseAssetCopy();
                          ReportOnce(callback, gLoaded);
                      });
}

}  // namespace

bool NetConfigMgr::IsLoaded() { return gLoaded; }

void NetConfigMgr::SetStrategyIdListener(std::function<void(const std::string&)> listener) {
    gStrategyIdListener = std::move(listener);
}

// The strategy id listener is kept.
void NetConfigMgr::Reset() {
    gLoaded = false;
    gModules.reset();
}

void NetConfigMgr::LoadModuleConfig(std::function<void(bool)> callback) {
    if (!QueltConfig::UseLocalValueConfig()) {
        // Modules from an earlier load stay in gModules but become unreachable, because
        // GetExtraJsonOf() tests this flag first.
        gLoaded = false;
        ReportOnce(callback, false);
        return;
    }
    if (QueltConfig::ForceLocalValueConfig()) {
        const std::string copy = QueltConfig::LocalValueConfig();
        if (copy.empty()) {
            // Forced with nothing to parse still counts as loaded; lookups find no module.
            QueltLog::LogError("the forced module configuration is empty");
            gLoaded = true;
        } else if (!ParseModuleConfig(copy)) {
            QueltLog::LogError("the forced module configuration is malformed");
        }
        // Reports the flag, not this parse: after a malformed copy, an earlier successful load
        // still answers true.
        ReportOnce(callback, gLoaded);
        return;
    }

    HttpStrategy* strategy = HttpStrategy::Instance();
    if (!strategy) {
        LoadFromGameConfig(std::move(callback));
        return;
    }
    strategy->Fetch(
        backend::kModuleStrategyBizCode,
        [callback](bool success, const std::vector<TolmData>* list) {
            bool reported = false;
            if (success && list) {
                for (const auto& data : *list) {
                    for (const auto& pair : data.fields) {
                        if (pair.fkey != backend::kModuleStrategyKey || pair.fvalue.empty()) continue;
                        QueltLog::Log("module configuration from the strategy " + data.vid);
                        // Told before the parse, so the listener also hears the id of a strategy
                        // whose document turns out malformed.
                        if (gStrategyIdListener) gStrategyIdListener(data.vid);
                        if (ParseModuleConfig(pair.fvalue)) {
                            reported = true;
                            ReportOnce(callback, true);
                        } else {
                            QueltLog::LogError(
                                "the strategy's module document is malformed; trying the next "
                                "source");
                        }
                    }
                }
            }
            if (reported) return;
            // No strategy document parsed in this answer, so a set flag can only come from another
            // load.
            if (gLoaded) {
                // An earlier load stands; the caller still hears back.
                ReportOnce(callback, true);
                return;
            }
            LoadFromGameConfig(callback);
        });
}

bool NetConfigMgr::ParseModuleConfig(const std::string& packed) {
    if (packed.empty()) {
        QueltLog::LogError("module configuration: the document is empty");
        return false;
    }
    platform::Log::Warning(packed);
    auto text = StringCategory::TryDecompress(packed);
    if (!text) {
        QueltLog::LogError("module configuration: the document does not unpack");
        return false;
    }
    auto document = platform::ParseJson(*text);
    // The object test comes first because operator[] with a key throws on other JSON types, such
    // as an array.
    if (!document.is_object() || !document.contains("moduleConfigs") ||
        !document["moduleConfigs"].is_array()) {
        QueltLog::LogError("module configuration: the document is not a module list");
        return false;
    }
    // Filled apart from gModules, so every early return above leaves the modules of an earlier
    // load untouched.
    std::map<std::string, std::string> modules;
    for (const auto& module : document["moduleConfigs"]) {
        if (!module.is_object()) continue;
        auto name = module.find("name");
        auto extra = module.find("extraJson");
        if (name == module.end() || !name->is_string()) continue;
        // Skipped before the duplicate test, so an entry with null extraJson does not claim its
        // name: {"name":"a","extraJson":null} followed by {"name":"a","extraJson":{"x":1}} gives
        // "a" the text {"x":1}.
        if (extra == module.end() || extra->is_null()) continue;
        if (modules.count(name->get<std::string>())) continue;  // the first of a name wins
        modules[name->get<std::string>()] =
            extra->is_string() ? extra->get<std::string>() : extra->dump();
    }
    gModules = std::move(modules);
    // A document with an empty module list also counts as loaded; each lookup then reports an
    // unknown module.
    gLoaded = true;
    return true;
}

std::optional<std::string> NetConfigMgr::GetExtraJsonOf(const std::string& moduleName) {
    if (!gLoaded) {
        QueltLog::LogWarning("module configuration not loaded yet: " + moduleName);
        return std::nullopt;
    }
    if (!gModules || !gModules->count(moduleName)) {
        QueltLog::LogError("module configuration: no module \"" + moduleName + "\" in it");
        return std::nullopt;
    }
    return gModules->at(moduleName);
}

// Parses the stored text anew on each call. A missing module, an empty text and JSON other than an
// object all give none, so callers may look up members without a type test.
std::optional<nlohmann::json> NetConfigMgr::ModuleObject(const std::string& moduleName) {
    auto text = GetExtraJsonOf(moduleName);
    if (!text || text->empty()) return std::nullopt;
    auto object = platform::ParseJson(*text);
    if (!object.is_object()) return std::nullopt;
    return object;
}

}  // namespace sdk
