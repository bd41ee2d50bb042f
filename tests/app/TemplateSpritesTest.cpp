// Every picture the packaged templates name resolves in the sprite library both
// renderers draw from, with the art the app registers (no magenta placeholders on
// screen).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "game/board/TileArt.h"
#include "platform/render/Fonts.h"
#include "platform/render/SpriteLibrary.h"
#include "rewards/withdraw/WithdrawArt.h"

namespace platform {
namespace {

// Walks the JSON depth-first and adds each picture name to out, which the caller supplies; the set
// folds repeats, so {"sprites": ["a", null, "a"]} adds just "a".
void CollectSprites(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            if ((key == "sprite" || key == "overrideSprite") && value.is_string() &&
                !value.get<std::string>().empty())
                out.insert(value.get<std::string>());
            if ((key == "sprites" || key == "SpriteFrames") && value.is_array())
                for (auto& s : value)
                    if (s.is_string()) out.insert(s.get<std::string>());
            // Descends whatever the key was, since names can sit at any depth; a plain string or
            // number ends the recursion, being neither object nor array.
            CollectSprites(value, out);
        }
    } else if (j.is_array()) {
        for (auto& v : j) CollectSprites(v, out);
    }
}

TEST(TemplateSpritesTest, EveryPictureATemplateNamesResolves) {
    std::filesystem::path dir = std::filesystem::path(TT_ASSET_DIR) / "templates";
    // Iterating a missing directory would throw, so the test skips instead.
    if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no packaged templates yet";
    render::Fonts fonts;
    render::SpriteLibrary library(fonts);
    // Both registrations must precede the loop, or Has would not find the art they add.
    game::RegisterTileArt(library);
    rewards::RegisterWithdrawArt(library);
    for (auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // With exceptions off, malformed text gives a discarded value, so the assertion below can
        // name the file.
        auto doc = nlohmann::json::parse(text.str(), nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << entry.path();
        std::set<std::string> sprites;
        CollectSprites(doc, sprites);
        // A missing picture does not stop the loop, so one run lists them all.
        for (const std::string& name : sprites)
            EXPECT_TRUE(library.Has(name)) << entry.path() << ": " << name;
    }
}

}  // namespace
}  // namespace platform
