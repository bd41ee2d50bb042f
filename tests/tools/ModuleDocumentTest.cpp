// The module document levelgen writes: a currency whose code has no withdraw texts would
// have its players read another currency's symbol on the welcome and withdraw screens, so
// such sources are refused with the code named.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"
#include "tools/levelgen/ModuleDocument.h"

namespace {

namespace fs = std::filesystem;

// Works on a copy of the packaged modules. GoogleTest builds a new fixture for each test, so edits
// reach neither the source assets nor the next test.
class ModuleDocumentTest : public ::testing::Test {
protected:
    ModuleDocumentTest() {
        fs::copy(fs::path(TT_SOURCE_DIR) / "assets" / "remote" / "modules", dir.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    nlohmann::json Read(const std::string& module) {
        std::ifstream in(dir / (module + ".json"));
        return nlohmann::json::parse(in);
    }
    void Write(const std::string& module, const nlohmann::json& content) {
        // The temporary stream is closed at the end of the statement, so a following Build() reads
        // the whole document.
        std::ofstream(dir / (module + ".json")) << content.dump(2);
    }
    std::optional<nlohmann::ordered_json> Build(std::string* error) {
        return levelgen::ModuleDocument::Build(dir.path(), {}, error);
    }
    // Constructed before the constructor's body runs, so the folder exists when the modules are
    // copied into it.
    testing_support::TempDir dir;
};

// The baseline for the refusals below: the unchanged modules must build, or a refusal there would
// prove nothing.
TEST_F(ModuleDocumentTest, EveryPackagedCurrencyCodeHasItsTexts) {
    std::string error;
    EXPECT_TRUE(Build(&error)) << error;
}

TEST_F(ModuleDocumentTest, ACurrencyCodeWithoutWithdrawTextsIsRefusedByName) {
    // Each case edits one or both documents in memory; code is the currency code the error has to
    // quote.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json& currency, nlohmann::json& withdraw)> change;
        const char* code;
    };
    const Case cases[] = {
        {"the texts of a country dropped",
         [](nlohmann::json&, nlohmann::json& w) {
             auto& t = w["txt"];
             for (auto it = t.begin(); it != t.end(); ++it)
                 if ((*it)["code"] == "ru") {
                     // Erasing invalidates the iterator, so the loop has to end here.
                     t.erase(it);
                     break;
                 }
         },
         "ru"},
        {"a currency added without texts",
         [](nlohmann::json& c, nlohmann::json&) {
             c["countryExchanges"].push_back({{"code", "vi,VN"}, {"exchangeRate", 25000.0}, {"symbol", "₫"}});
         },
         "vi"},
        {"one code of a list uncovered",
         [](nlohmann::json& c, nlohmann::json&) { c["countryExchanges"][0]["code"] = "en,us,gb"; },
         "gb"},
        {"no texts at all",
         [](nlohmann::json&, nlohmann::json& w) { w.erase("txt"); },
         "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json currency = Read("currency"), withdraw = Read("withdraw");
        // The cases share one folder, so both documents are put back after each; otherwise a later
        // case could fail for an earlier one's damage.
        const nlohmann::json keptCurrency = currency, keptWithdraw = withdraw;
        c.change(currency, withdraw);
        Write("currency", currency);
        Write("withdraw", withdraw);
        std::string error;
        EXPECT_FALSE(Build(&error));
        // The quotes are part of the searched text, so "vi" cannot match inside a longer code.
        EXPECT_NE(error.find(std::string("\"") + c.code + "\" has no texts"), std::string::npos) << error;
        Write("currency", keptCurrency);
        Write("withdraw", keptWithdraw);
    }
    // Codes compare as the game compares them: in lower case.
    nlohmann::json withdraw = Read("withdraw");
    // Only the withdraw side changes to "RU"; the currency side keeps its spelling, so the build
    // passes only if case is ignored.
    for (auto& t : withdraw["txt"]) t["code"] = nlohmann::json(std::string(t["code"]) == "ru" ? "RU" : std::string(t["code"]));
    Write("withdraw", withdraw);
    std::string error;
    EXPECT_TRUE(Build(&error)) << error;
}

}  // namespace
