/*
 * Checks the game's term keys, JSON language tables, templates, sound names and event names
 * against one another, so that a term changed on one side alone fails here. The texts are read
 * either through the shared Localization, in its current language, or straight from the table
 * files on disk. That Localization is state the tests have in common: several expect English, so
 * the test that loads another table has to switch back before it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "framework/text/AnalyticsEvents.h"
#include "framework/text/LocalizedTexts.h"
#include "framework/text/SoundNames.h"
#include "platform/core/Log.h"
#include "platform/media/Localization.h"
#include "platform/media/NullAudioPlayer.h"

namespace framework {
namespace {

using platform::media::Localization;

TEST(TextTermsTest, EveryTermKeyHasAnEnglishText) {
    // Get answers in the current language, so the checks below need English active; if it is not,
    // the test stops here.
    ASSERT_EQ(Localization::Shared().Language(), "en");
    platform::LogCapture log;
    const auto& keys = LocalizedTexts::AllTermKeys();
    EXPECT_EQ(keys.size(), 34u);
    // A set drops repeats, so equal sizes prove that no key is listed twice; the count alone would
    // let a duplicate hide a missing key.
    EXPECT_EQ(std::set<std::string_view>(keys.begin(), keys.end()).size(), keys.size());
    for (std::string_view key : keys) {
        std::string text = Localization::Shared().Get(key);
        EXPECT_NE(text, key);
        EXPECT_FALSE(text.empty()) << key;
    }
    EXPECT_TRUE(log.Lines().empty());
}

// Whatever languages the table carries, none lacks a term the code shows.
TEST(TextTermsTest, EveryLanguageOfTheTableHasEveryTerm) {
    int languages = 0;
    for (auto& entry : std::filesystem::directory_iterator(Localization::TableDirectory())) {
        if (entry.path().extension() != ".json") continue;
        ++languages;
        std::ifstream file(entry.path());
        // With exceptions off, malformed JSON gives a discarded value instead of a throw;
        // is_object() is then false and the assertion names the file.
        const nlohmann::json table = nlohmann::json::parse(file, nullptr, false);
        ASSERT_TRUE(table.is_object()) << entry.path();
        for (std::string_view key : LocalizedTexts::AllTermKeys()) {
            auto it = table.find(std::string(key));
            EXPECT_TRUE(it != table.end() && it->is_string() && !it->get<std::string>().empty())
                << entry.path().filename() << " lacks " << key;
        }
    }
    // An empty directory would otherwise pass, as the loop would have checked nothing.
    EXPECT_GE(languages, 1);
}

// The highest argument each caller passes; a text may not ask for more.
TEST(TextTermsTest, TextsUseOnlyTheArgumentsTheirCallersPass) {
    // The numbers are counts, so 3 permits {0}, {1} and {2}. A key absent from the map permits no
    // placeholder.
    const std::map<std::string, int> arguments{
        {"Script/AccountBroadcast", 3},          {"Script/Combo", 1},
        {"Script/WithdrawMulConfirmView/Tips", 5}, {"Script/WithdrawView/Conditon/Collect", 1},
        {"Script/WithdrawView/Conditon/Level", 1}, {"Script/WithdrawView/Conditon/Login", 1},
        {"Script/WithdrawView/Conditon/Watch", 1}, {"Script/WithdrawView/MultipleTips", 4},
        {"Script/CollectChestView/H5BtnMin", 1},  {"Script/CollectChestView/H5BtnSec", 1},
        {"Script/GuideMoreView/Tips0", 1},        {"Script/GuideMoreView/Tips1", 1},
        {"Script/GuideMoreView/Tips2", 1},        {"Script/GuideMoreView/Tips3", 1},
        {"Script/Toast/WithdrawalTaskNotCompleted", 1},
    };
    std::regex placeholder(R"(\{(\d+)\})");
    for (std::string_view key : LocalizedTexts::AllTermKeys()) {
        std::string text = Localization::Shared().Get(key);
        auto it = arguments.find(std::string(key));
        int allowed = it == arguments.end() ? 0 : it->second;
        std::set<int> used;
        for (std::sregex_iterator m(text.begin(), text.end(), placeholder), end; m != end; ++m)
            used.insert(std::stoi((*m)[1]));
        for (int index : used) EXPECT_LT(index, allowed) << key << ": " << text;
        // A text that takes a number shows it (all but the optional one).
        if (allowed > 0 && key != "Script/Toast/WithdrawalTaskNotCompleted") {
            EXPECT_FALSE(used.empty()) << key << " shows none of its arguments";
        }
    }
}

// The "term" fields of every packaged template.
void CollectTemplateTerms(const nlohmann::json& node, std::set<std::string>& into) {
    if (node.is_object()) {
        // Finding a term does not end the search: the node's children are still visited, so nested
        // terms are collected at any depth.
        if (auto it = node.find("term"); it != node.end() && it->is_string()) into.insert(it->get<std::string>());
        for (auto& [key, value] : node.items()) CollectTemplateTerms(value, into);
    } else if (node.is_array()) {
        for (auto& value : node) CollectTemplateTerms(value, into);
    }
}

std::set<std::string> TemplateTerms() {
    std::set<std::string> terms;
    for (auto& entry : std::filesystem::recursive_directory_iterator(std::string(TT_ASSET_DIR) + "/templates")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        // A template that does not parse becomes a discarded value, neither object nor array, and
        // adds no terms.
        CollectTemplateTerms(nlohmann::json::parse(file, nullptr, false), terms);
    }
    return terms;
}

TEST(TextTermsTest, TheTableHoldsNoTermTheGameDoesNotKnow) {
    std::ifstream file(Localization::TableDirectory() + "/en.json");
    std::stringstream text;
    text << file.rdbuf();
    auto doc = nlohmann::json::parse(text.str());
    const auto& keys = LocalizedTexts::AllTermKeys();
    const std::set<std::string> templateTerms = TemplateTerms();
    // Each English entry needs a user, either a key in code or a template. The loop after this one
    // checks the reverse, that templates name only existing entries.
    for (auto& [key, value] : doc.items())
        EXPECT_TRUE(std::find(keys.begin(), keys.end(), key) != keys.end() || templateTerms.contains(key)) << key;
    for (const std::string& term : templateTerms) EXPECT_TRUE(doc.contains(term)) << "a template names " << term;
}

TEST(TextTermsTest, GettersReadTheTableOnEveryCall) {
    EXPECT_EQ(LocalizedTexts::Script::Combo(), "Combo x{0}");
    EXPECT_EQ(LocalizedTexts::LoadingUI::LoadingTip10(), Localization::Shared().Get("Script/LoadingUI/LoadingTip10"));
    EXPECT_EQ(LocalizedTexts::GuideMoreView::Tips3(), Localization::Shared().Get("Script/GuideMoreView/Tips3"));
    // Loading replaces the current texts at once, with no fallback: a term this one-entry table
    // lacks comes back as its own key.
    ASSERT_TRUE(Localization::Shared().LoadJson(R"({"Script/Combo": "Kombo x{0}"})", "de"));
    EXPECT_EQ(LocalizedTexts::Script::Combo(), "Kombo x{0}");
    {
        platform::LogCapture log;
        EXPECT_EQ(LocalizedTexts::ToastProp::Back(), "Script/Toast/Prop/Back");  // not in that table
    }
    // Puts English back for tests that run later in the same process.
    ASSERT_TRUE(Localization::Shared().SetLanguage("en"));
    EXPECT_EQ(LocalizedTexts::Script::Combo(), "Combo x{0}");
}

TEST(TextTermsTest, EverySoundNameResolvesToAClip) {
    platform::media::NullAudioPlayer player;
    SoundNames::LoadInto(player);
    // The capture starts after loading, so only messages from the lookups and playback below
    // count.
    platform::LogCapture log;
    for (const char* name : SoundNames::All) {
        EXPECT_TRUE(player.HasClip(name)) << name;
        player.PlaySound(name);
    }
    player.PlayMusic(SoundNames::bgmMusic);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(player.SoundsHeard().size(), SoundNames::All.size());
    EXPECT_TRUE(player.MusicAudible());
}

TEST(TextTermsTest, EventAndSoundNamesAreDistinct) {
    // string_view compares characters; a set of plain char pointers would compare addresses and
    // could count equal names twice.
    EXPECT_EQ(std::set<std::string_view>(AnalyticsEvents::All.begin(), AnalyticsEvents::All.end()).size(), 56u);
    EXPECT_EQ(std::set<std::string_view>(SoundNames::All.begin(), SoundNames::All.end()).size(), 14u);
    EXPECT_STREQ(AnalyticsEvents::app_open_suc, "app_open_suc");
}

}  // namespace
}  // namespace framework
