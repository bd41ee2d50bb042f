// The withdraw screen's ticker of made-up withdrawals, the account form's strip of
// channel pictures, and the art every withdraw picture name needs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "WithdrawScreenFixture.h"
#include "platform/assets/Templates.h"
#include "platform/render/Fonts.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "rewards/withdraw/AccountBroadcast.h"
#include "rewards/withdraw/PictureBroadcast.h"
#include "rewards/withdraw/VerificationCodeView.h"
#include "rewards/withdraw/WithdrawArt.h"
#include "rewards/withdraw/WithdrawView.h"

namespace rewards::testing_withdraw {
namespace {

// Checks the timing of the ticker, the placing and reuse of the picture strip's slots, and that
// the collected picture names have art. Ticker and strip depend on time, so their tests move the
// clock with Run to just before and just after an expected change. The strip is built from a small
// JSON template with round numbers, which lets positions and delays be worked out by hand. The art
// test needs no screen: it gathers names from the template files and from names put together in
// code, then asks the sprite library for each.
class BroadcastsTest : public WithdrawScreenFixture {};

// The steps add up to these moments: 0.5 s fading out, 1.05 s first line set, 2.05 s fully
// visible, 4.95 s still the first line, 5.15 s the second, 8.95 s still the second, 9.15 s the
// third. The changes therefore fall near 1, 5 and 9 seconds.
TEST_F(BroadcastsTest, TheTickerFadesInANewLineEveryFourSeconds) {
    WithdrawView* view = Open<WithdrawView>();
    auto* ticker = view->gameObject().GetComponentInChildren<AccountBroadcast>();
    ASSERT_NE(ticker, nullptr);
    // The count is asserted because front() on the next line needs a list that is not empty.
    ASSERT_EQ(ticker->lines.size(), 12u);  // the packaged list, loaded by now
    EXPECT_EQ(ticker->lines.front(), "mar***@gmail.com");
    // Distinct lines, so that every new line can be seen.
    ticker->lines.clear();
    for (int i = 0; i < 1000; ++i) ticker->lines.push_back("user" + std::to_string(i));
    EXPECT_EQ(ticker->text->text(), "");
    Run(0.5);
    EXPECT_GT(ticker->cg->alpha(), 0.05f);  // fading out
    EXPECT_LT(ticker->cg->alpha(), 0.95f);
    EXPECT_EQ(ticker->text->text(), "");
    Run(0.55);
    const std::string first = ticker->text->text();
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(first.rfind("user", 0), 0u);
    EXPECT_NE(first.find(" just withdrew R$"), std::string::npos);
    // Skips the two characters of "R$": "user7 just withdrew R$0.5" leaves "0.5". The amounts are
    // compared as text, so "0.50" would fail.
    const std::string amount = first.substr(first.find("R$") + 2);
    EXPECT_TRUE((std::set<std::string>{"1", "5", "20", "0.5"}).contains(amount)) << amount;
    Run(1);
    EXPECT_NEAR(ticker->cg->alpha(), 1, 0.05f);
    Run(2.9);
    EXPECT_EQ(ticker->text->text(), first);
    Run(0.2);
    const std::string second = ticker->text->text();
    EXPECT_NE(second, first);
    Run(3.8);
    EXPECT_EQ(ticker->text->text(), second);
    Run(0.2);
    EXPECT_NE(ticker->text->text(), second);
}

class PictureStripTest : public WithdrawScreenFixture {
protected:
    // Builds a strip with the given number of slots under the reward's object. A picture takes 300
    // plus a gap of 20, so neighbours stand 320 apart, and at a speed of 100 the strip needs 3.2
    // seconds to move by one picture.
    PictureBroadcast* MakeStrip(int slots) {
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < slots; ++i)
            children.push_back({{"name", "Slot" + std::to_string(i)},
                                {"components", {{{"type", "RectTransform"}, {"sizeDelta", {300, 100}}},
                                                {{"type", "Image"}}}}});
        nlohmann::json node = {
            {"name", "Strip"},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", "PictureBroadcast"}, {"weight", 300}, {"interval", 20}, {"moveSpeed", 100},
               {"sps", {"A", "B", "C"}}, {"images", {{"ref", "Images"}, {"component", "RectTransform"}}}}}},
            {"children", {{{"name", "Images"}, {"components", {{{"type", "RectTransform"}}}}, {"children", children}}}}};
        platform::GameObject* o = platform::Templates::Instantiate(node, "Strip", &reward->gameObject());
        return o->GetComponent<PictureBroadcast>();
    }
    static std::vector<std::string> Shown(PictureBroadcast& strip) {
        std::vector<std::string> out;
        for (auto& slot : strip.shownSlots()) out.push_back(slot->GetComponent<platform::ui::Image>()->sprite());
        return out;
    }
};

TEST_F(PictureStripTest, FivePicturesStartInLineInTheirOrder) {
    PictureBroadcast* strip = MakeStrip(10);
    strip->Init();
    // The sequence begins with the second name and wraps round after the third.
    EXPECT_EQ(Shown(*strip), (std::vector<std::string>{"B", "C", "A", "B", "C"}));
    std::vector<float> xs;
    for (auto& slot : strip->shownSlots()) xs.push_back(slot->anchoredPosition().x);
    EXPECT_EQ(xs, (std::vector<float>{0, 320, 640, 960, 1280}));
    int hidden = 0;
    for (auto* child : strip->images->gameObject().children()) hidden += child->activeSelf() ? 0 : 1;
    EXPECT_EQ(hidden, 5);
}

TEST_F(PictureStripTest, APictureIsAppendedAtOnceAndThenEvery3Point2Seconds) {
    PictureBroadcast* strip = MakeStrip(10);
    strip->Init();
    Frame();
    // Init places five pictures and the first frame adds the sixth. From there 3.15 s is still
    // short of the 3.2 s step, 3.25 s is past it, and 6.45 s is past the second step at 6.4 s.
    EXPECT_EQ(strip->showCount, 6);
    EXPECT_EQ(strip->recoveryCount, 1);
    Run(3.15);
    EXPECT_EQ(strip->showCount, 6);
    Run(0.1);
    EXPECT_EQ(strip->showCount, 7);
    // The seventh picture has index 6 and so stands at 1920: positions keep growing and do not
    // start again at zero.
    EXPECT_EQ(strip->shownSlots().back()->anchoredPosition().x, 6 * 320);
    Run(3.2);
    EXPECT_EQ(strip->showCount, 8);
    EXPECT_EQ(Shown(*strip).back(), "C");  // B C A B C, then A B C: the order goes on
}

TEST_F(PictureStripTest, TheOldestFiveAreReusedOnceEverySlotIsPlaced) {
    PictureBroadcast* strip = MakeStrip(10);
    const std::size_t objects = strip->images->gameObject().childCount();
    strip->Init();
    // Five from Init and five from here use up all ten slots.
    for (int i = 0; i < 5; ++i) strip->ShowNext();
    EXPECT_EQ(strip->shownSlots().size(), 10u);
    // Copied before the next call, which takes this slot from the front of the list and puts it at
    // the back.
    auto oldest = strip->shownSlots().front();
    strip->ShowNext();  // no free slot: the five oldest are hidden and reused
    // Ten shown, less the five oldest, plus the one placed again makes six. It is the eleventh
    // placing, so its position is 10 * 320, and four of the five hidden slots stay hidden.
    EXPECT_EQ(strip->shownSlots().size(), 6u);
    EXPECT_EQ(strip->shownSlots().back().get(), oldest.get());
    EXPECT_EQ(oldest->anchoredPosition().x, 10 * 320);
    EXPECT_TRUE(oldest->gameObject().activeSelf());
    int hidden = 0;
    for (auto* child : strip->images->gameObject().children()) hidden += child->activeSelf() ? 0 : 1;
    EXPECT_EQ(hidden, 4);
    // The same child count as before Init proves that slots are reused and no new objects are
    // made.
    EXPECT_EQ(strip->images->gameObject().childCount(), objects);
}

// Every picture name the withdraw templates, the guide and the flow use resolves to art.
TEST(WithdrawArtTest, EveryPictureNameResolves) {
    // Declared before the library that is built on it, so it is destroyed after it.
    platform::render::Fonts fonts;
    platform::render::SpriteLibrary library(fonts);
    RegisterWithdrawArt(library);
    std::set<std::string> names;
    // A std::function, because the lambda has to call itself to reach nested children.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            for (auto& [key, value] : j.items()) {
                if ((key == "sprite" || key == "overrideSprite") && value.is_string() && !value.get<std::string>().empty())
                    names.insert(value.get<std::string>());
                if (key == "sps" && value.is_array())
                    for (auto& s : value) names.insert(s.get<std::string>());
                walk(value);
            }
        } else if (j.is_array()) {
            for (auto& v : j) walk(v);
        }
    };
    const std::filesystem::path templates = std::filesystem::path(TT_ASSET_DIR) / "templates";
    for (const char* folder : {"withdraw", "framework"})
        for (auto& entry : std::filesystem::directory_iterator(templates / folder)) {
            // A file that is missing or is not valid JSON makes parse throw, so the test fails
            // instead of skipping its names.
            std::ifstream in(entry.path());
            walk(nlohmann::json::parse(in));
        }
    for (int i = 0; i < 10; ++i) names.insert(std::string(VerificationCodeView::kBackgroundSpritePrefix) + std::to_string(i));
    // Both pictures are demanded for each entry of the enum's name table, so a newly added channel
    // fails here until its art is registered.
    for (const auto& [type, name] : framework::EnumNames<framework::AccountType>::entries) {
        names.insert(std::string("Card_") + std::string(name));
        names.insert(std::string("BigCard_") + std::string(name));
    }
    // The loop below cannot notice names that were never collected, so the size of the set is
    // checked first.
    EXPECT_GT(names.size(), 20u);
    for (const std::string& name : names) EXPECT_TRUE(library.Has(name)) << name;
    EXPECT_EQ(library.SizeOf("BigCard_Pix"), (platform::render::Size{400, 240}));
    // Shows that the library does not simply accept any name: the prefix is known, the ending is
    // not.
    EXPECT_FALSE(library.Has("VerificationCodeBg/x"));
}

}  // namespace
}  // namespace rewards::testing_withdraw
