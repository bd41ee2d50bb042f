// The packaged module configuration: switched on in the configuration asset, read by the
// start-up's records without a complaint, sensible, and the same document the local
// back-end serves, made from the one set of module sources.

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/config/CurrencyConfig.h"
#include "framework/config/GameConfigs.h"
#include "framework/config/ModuleReader.h"
#include "framework/config/WithdrawConfig.h"
#include "framework/level/LevelPacking.h"
#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "sdk/config/NetConfigMgr.h"
#include "tests/assets/PackagedConfig.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/ModuleDocument.h"

namespace names = framework::module_names;

namespace {

// Clears the static module state on both sides of a test. NetConfigMgr and GameConfigs are reached
// through static calls, so a document parsed by one test would still be there for the next.
class PackagedModules : public testing::Test {
protected:
    void SetUp() override {
        sdk::NetConfigMgr::Reset();
        framework::GameConfigs::Reset();
    }
    void TearDown() override {
        sdk::NetConfigMgr::Reset();
        framework::GameConfigs::Reset();
        // The sources are callables a test handed over. Setting an empty set keeps a later test
        // from reading modules through them.
        framework::GameConfigs::SetSources({});
    }

    // The lines worth a look: errors, and warnings other than the echo of the packed text.
    static std::vector<std::string> Complaints(const platform::LogCapture& log, const std::string& packed) {
        std::vector<std::string> out;
        for (const auto& line : log.Lines()) {
            // The match is by substring, so a warning is skipped when the whole packed text stands
            // anywhere in it. An empty packed text would be found in each line and hide all
            // warnings, leaving errors only.
            if (line.level == platform::LogLevel::Error ||
                (line.level == platform::LogLevel::Warning && line.text.find(packed) == std::string::npos))
                out.push_back(line.text);
        }
        return out;
    }
};

// A document with each level's board decoded, so two packings of the same board compare equal.
nlohmann::json WithBoardsDecoded(nlohmann::json document) {
    // Works on its own copy of the document, so the caller's stays packed. The at() calls throw on
    // a missing key, so a document of another shape fails the test instead of passing unnoticed.
    for (auto& module : document.at("moduleConfigs")) {
        if (module.at("name") != names::GameCommon) continue;
        for (auto& level : module.at("extraJson").at("levels")) {
            auto board = framework::LevelPacking::Decode(level.at("levelConfig").get<std::string>());
            // A board that doesn't decode is replaced by a marker text, so it differs from any
            // board that does and shows up in the printed difference.
            level["levelConfig"] = board ? nlohmann::json(*board) : nlohmann::json("does not decode");
        }
    }
    return document;
}

}  // namespace

TEST_F(PackagedModules, TheAssetStartsOnItsOwnCopy) {
    const auto& config = packaged::Config();
    EXPECT_GE(config.appKey.size(), 8u);
    EXPECT_TRUE(config.useLocalValueConfig);
    // Not forced: a reachable back-end's configuration still comes first.
    EXPECT_FALSE(config.forceLocalValueConfig);
    EXPECT_FALSE(config.localValueConfig.empty());
}

TEST_F(PackagedModules, EveryModuleTheStartUpReadsParsesWithoutComplaint) {
    const std::string& packed = packaged::Config().localValueConfig;
    // Capturing starts before the parse, so lines logged by the parse, Init and the later
    // selections all reach the check below.
    platform::LogCapture log;
    // The rest of the test reads what this call stores, so a failed parse ends it here.
    ASSERT_TRUE(sdk::NetConfigMgr::ParseModuleConfig(packed));
    // One source serves both GameConfigs and the direct TryReadModule calls, so both read the same
    // parsed document.
    const framework::ModuleTextSource source = [](std::string_view name) {
        return sdk::NetConfigMgr::GetExtraJsonOf(std::string(name));
    };
    // A fixed language and country keep the outcome independent of the machine's locale. The
    // sources have to be in place before Init.
    framework::GameConfigs::SetSources({source, [] { return std::string("en"); }, [] { return std::string("US"); }});
    framework::GameConfigs::Init();
    const auto currency = framework::TryReadModule<framework::CurrencyConfig>(source, names::Currency);
    auto withdraw = framework::TryReadModule<framework::WithdrawConfig>(source, names::Withdraw);
    ASSERT_TRUE(currency && withdraw);
    withdraw->SelectLocalText("en", "US");
    // The selections and the web-ad parse run before the complaint check, so whatever they log
    // counts too.
    const auto exchange = currency->SelectExchange("en", "US");
    const auto channels = withdraw->SupportedAccountTypes("US");
    const auto h5 = nlohmann::json::parse(*source(names::H5Control));
    // Comparing with an empty list, instead of asking for emptiness, makes a failure print the
    // offending lines.
    EXPECT_EQ(Complaints(log, packed), std::vector<std::string>{});

    using framework::GameConfigs;
    EXPECT_TRUE(GameConfigs::IsCommonLoaded());
    EXPECT_GE(GameConfigs::gameCommon.fixedLevelConfig.size(), 30u);
    EXPECT_FALSE(GameConfigs::gameCommon.randomLevelConfig.empty());
    EXPECT_GT(GameConfigs::gameCommon.comboConfig.comboDuration, 0);
    const auto& props = GameConfigs::gameCommon.propConfig;
    for (int n : {props.backFreeTime, props.removeFreeTime, props.shuffleFreeTime, props.backAdTime,
                  props.removeAdTime, props.shuffleAdTime})
        EXPECT_GT(n, 0);
    EXPECT_GT(GameConfigs::gameCommon.rateConfig.rateLevel, 1);

    const auto& reward = GameConfigs::gameReward;
    for (const auto* tiers : {&reward.normalChess.normalChestReward, &reward.cashChess.cashChestReward,
                              &reward.passLevel.passLevelReward, &reward.comboChest.comboChestReward}) {
        // Ends the test on an empty list, because back() on the next line needs an element.
        ASSERT_FALSE(tiers->empty());
        EXPECT_EQ(tiers->back().total, -1) << "the last tier is open-ended";
        // The reward must stay positive after the difference is taken off: 5 with a difference of
        // 4 leaves 1 and passes, 5 with 5 leaves 0 and fails.
        for (const auto& tier : *tiers) EXPECT_GT(tier.reward - tier.difference, 0);
    }
    EXPECT_GT(reward.passLevel.multiply, 1);
    EXPECT_EQ(reward.comboChest.multipleValue.size(), 5u) << "one multiplier per slot of the chest pointer";
    EXPECT_GT(reward.insAdControl.coolDown, 0);

    EXPECT_TRUE(GameConfigs::floatBubble.isOpen);
    EXPECT_GT(GameConfigs::floatBubble.rewardAmount - GameConfigs::floatBubble.difference, 0);

    const auto& wheel = GameConfigs::wheel;
    EXPECT_EQ(wheel.wheelItemConfig.size(), 7u) << "the wheel shows seven rewards";
    // Presets are used as indexes into the wheel's items, so with seven items the valid values are
    // 0 to 6.
    for (int preset : wheel.presetRewards) {
        EXPECT_GE(preset, 0);
        EXPECT_LT(preset, static_cast<int>(wheel.wheelItemConfig.size()));
    }
    EXPECT_GT(GameConfigs::lowPrice.GetPrice(), 0);

    EXPECT_EQ(exchange.symbol, "$");
    ASSERT_FALSE(currency->typeConfigs.empty());
    EXPECT_EQ(currency->typeConfigs.front().type, 0);

    ASSERT_FALSE(withdraw->withdrawList.empty());
    EXPECT_FALSE(withdraw->localWithdrawTxt.verSucTips.empty());
    EXPECT_FALSE(channels.empty());
    for (const auto& item : withdraw->withdrawList) {
        EXPECT_GT(item.amount, 0);
        // Each task is read as a pair: the first number must lie between 0 and 3, the second must
        // be above zero.
        for (const auto& task : item.task) {
            EXPECT_GE(task[0], 0);
            EXPECT_LE(task[0], 3);
            EXPECT_GT(task[1], 0);
        }
    }

    // The web-ad records belong to the reward screens; their fields and kinds are checked here.
    const std::vector<std::pair<const char*, std::vector<const char*>>> h5Records = {
        {"entrance", {"isOpen", "beginLevel", "beginSeconds", "interval", "dailyLimit", "rewardAmount", "difference"}},
        {"floatBubble",
         {"isOpen", "beginLevel", "beginSeconds", "interval", "max", "dailyLimit", "rewardAmount", "difference"}},
    };
    for (const auto& [record, fields] : h5Records) {
        ASSERT_TRUE(h5.contains(record)) << record;
        const auto& value = h5.at(record);
        // The equal count together with the presence check per field makes the set exact. An
        // entrance record with the seven listed fields and one more has size 8 and fails.
        EXPECT_EQ(value.size(), fields.size()) << record;
        for (const char* field : fields) {
            ASSERT_TRUE(value.contains(field)) << record << "." << field;
            const auto& member = value.at(field);
            // The switch has to be a JSON boolean; 0 or 1 in its place is a number and fails.
            EXPECT_TRUE(std::string(field) == "isOpen" ? member.is_boolean() : member.is_number())
                << record << "." << field;
        }
    }
}

TEST_F(PackagedModules, TheBackEndCopyIsTheSameDocumentAndBothComeFromTheModuleSources) {
    auto served = platform::Files::ReadAll(packaged::Assets() / "remote" / "NetConfig.json");
    ASSERT_TRUE(served);
    const nlohmann::json backEnd = nlohmann::json::parse(*served);
    // The comparison is between parsed documents, so spacing and the order of object keys in the
    // two files don't matter.
    EXPECT_EQ(backEnd, packaged::LocalDocument());

    std::string error;
    auto levels = levelgen::LevelGenerator::GenerateAll(&error);
    ASSERT_TRUE(levels) << error;
    std::vector<framework::LevelEntry> entries;
    // The boards are packed afresh here, which is why the final comparison decodes them on both
    // sides.
    for (const auto& level : *levels) entries.push_back(levelgen::LevelGenerator::Entry(level));
    auto rebuilt = levelgen::ModuleDocument::Build(packaged::Assets() / "remote" / "modules", entries, &error);
    ASSERT_TRUE(rebuilt) << error;
    // Writing the rebuilt document out and parsing it gives it the same JSON type as the served
    // one, so only content is compared.
    EXPECT_EQ(WithBoardsDecoded(nlohmann::json::parse(rebuilt->dump())), WithBoardsDecoded(backEnd))
        << "the packaged documents are out of date: run build/default/tools/levelgen/levelgen";
}
