/*
 * Assembles the module document from its source files and prepares the copy kept in the
 * configuration asset. Build reads the modules in the order of ModuleNames, puts the generated
 * levels into one of them and checks the currency codes against the withdraw texts. Its result can
 * be written out as it is, or go through Pack into WithLocalCopy, which returns new configuration
 * text. Nothing is written to disk here, and bad input comes back as an empty optional with a
 * reason.
 */
#include "tools/levelgen/ModuleDocument.h"

#include "framework/config/LocaleChoice.h"
#include "framework/config/ModuleReader.h"
#include "framework/level/LevelPacking.h"
#include "platform/services/Files.h"

namespace levelgen {

namespace names = framework::module_names;

namespace {

// The pieces of a comma-separated code list, lower-cased, as the game compares them.
std::vector<std::string> CodesOf(const nlohmann::ordered_json& entry) {
    // An entry that is not an object or has no text under "code" yields no codes, so it neither
    // asks for texts nor provides any.
    std::vector<std::string> codes;
    if (!entry.is_object() || !entry.contains("code") || !entry["code"].is_string()) return codes;
    const std::string list = framework::ToLowerAscii(entry["code"].get<std::string>());
    for (std::size_t from = 0;;) {
        const std::size_t comma = list.find(',', from);
        // For "usd,eur" the first pass takes "usd" and moves from to 4. The second finds no comma,
        // and substr cuts its oversized length at the end of the text. Blanks around a comma are
        // not trimmed here.
        codes.push_back(list.substr(from, comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return codes;
}

// A player whose currency one exchange code chooses reads the withdraw texts of that code;
// without them the game falls back to the first texts, another currency's. The first code
// of the currency module without its texts in the withdraw module; none when each has them.
std::optional<std::string> CurrencyCodeWithoutTexts(const nlohmann::ordered_json& currency,
                                                    const nlohmann::ordered_json& withdraw) {
    // A missing or non-array list counts as empty. A currency module without exchanges therefore
    // passes, while a withdraw module without texts fails at the first exchange code.
    const auto list = [](const nlohmann::ordered_json& module, const char* name) {
        return module.contains(name) && module[name].is_array() ? module[name] : nlohmann::ordered_json::array();
    };
    const nlohmann::ordered_json texts = list(withdraw, "txt");
    for (const auto& exchange : list(currency, "countryExchanges"))
        for (const std::string& code : CodesOf(exchange)) {
            bool found = false;
            for (const auto& text : texts)
                for (const std::string& textCode : CodesOf(text)) found = found || textCode == code;
            if (!found) return code;
        }
    return std::nullopt;
}

}  // namespace

// Built once and shared by reference. Build follows this order, so changing it reorders the
// document.
const std::vector<std::string>& ModuleDocument::ModuleNames() {
    static const std::vector<std::string> kNames = {names::GameCommon, names::GameReward, names::FloatBubble,
                                                    names::Wheel,      names::Currency,   names::Withdraw,
                                                    names::H5Control,  names::H5Waterfall};
    return kNames;
}

std::optional<nlohmann::ordered_json> ModuleDocument::Build(const std::filesystem::path& modulesDir,
                                                           const std::vector<framework::LevelEntry>& levels,
                                                           std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<nlohmann::ordered_json> {
        if (error) *error = why;
        return std::nullopt;
    };
    nlohmann::ordered_json modules = nlohmann::ordered_json::array();
    // Copies for the check after the loop, which needs both modules, while each content is moved
    // into the document.
    nlohmann::ordered_json currency, withdraw;
    for (const std::string& name : ModuleNames()) {
        const auto file = modulesDir / (name + ".json");
        auto text = platform::Files::ReadAll(file);
        if (!text) return fail(file.string() + " cannot be read");
        // With exceptions switched off, malformed text gives a discarded value, which is not an
        // object, so the next check catches it as well.
        nlohmann::ordered_json content = nlohmann::ordered_json::parse(*text, nullptr, false);
        if (!content.is_object()) return fail(file.string() + " is not a JSON object");
        if (name == names::GameCommon) {
            // The update below would let a list from the file replace the generated one, so such a
            // file is refused.
            if (content.contains("levels")) return fail(file.string() + " must not list levels: they are generated");
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const auto& entry : levels)
                list.push_back({{"id", entry.id}, {"isLoop", entry.isLoop}, {"levelConfig", entry.levelConfig}});
            // Starting from the levels and merging the file into them makes "levels" the first
            // key, as ordered_json keeps the order of insertion.
            nlohmann::ordered_json withLevels = {{"levels", std::move(list)}};
            withLevels.update(content);
            content = std::move(withLevels);
        }
        // These copies must be taken before content is moved into the array below.
        if (name == names::Currency) currency = content;
        if (name == names::Withdraw) withdraw = content;
        modules.push_back({{"name", name}, {"extraJson", std::move(content)}});
    }
    if (auto code = CurrencyCodeWithoutTexts(currency, withdraw))
        return fail("the currency code \"" + *code + "\" has no texts in the withdraw module's \"txt\"");
    return nlohmann::ordered_json{{"moduleConfigs", std::move(modules)}};
}

std::string ModuleDocument::Pack(const nlohmann::ordered_json& document) {
    // Module documents travel in the same packed form as level texts.
    return framework::LevelPacking::PackJson(document.dump());
}

// The input text is left alone; the caller gets new text to store.
std::optional<std::string> ModuleDocument::WithLocalCopy(std::string_view configText, const std::string& packed,
                                                         std::string* error) {
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(configText, nullptr, false);
    if (!config.is_object()) {
        if (error) *error = "the configuration asset is not a JSON object";
        return std::nullopt;
    }
    // Assigning to a key that exists keeps its place among the others, and a new key goes to the
    // end.
    config["useLocalValueConfig"] = true;
    config["localValueConfig"] = packed;
    // The whole text is laid out anew with an indent of two, so spacing from the input is not
    // kept, but the order of the keys is.
    return config.dump(2) + "\n";
}

}  // namespace levelgen
