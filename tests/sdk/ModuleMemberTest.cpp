// One member of a module read as a number: a whole number inside int's range, or an
// error in the log and the default; never a cut or wrapped value.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/Crypto.h"
#include "sdk/config/NetConfigMgr.h"
#include "tests/support/PrintLogOn.h"

namespace {

// Packs the members as the one module gameCommon, in the form ParseModuleConfig reads: JSON,
// gzipped, then Base64. A failed ASSERT leaves only this helper, so the calling test would go on.
void LoadGameCommon(const nlohmann::json& members) {
    const nlohmann::json document = {{"moduleConfigs", {{{"name", "gameCommon"}, {"extraJson", members}}}}};
    // Drops what the previous case loaded, so its value cannot answer for this one.
    sdk::NetConfigMgr::Reset();
    ASSERT_TRUE(sdk::NetConfigMgr::ParseModuleConfig(
        platform::Crypto::Base64Encode(platform::Crypto::GzipCompress(document.dump()))));
}

}  // namespace

TEST(ModuleMember, IntReadsOnlyWholeNumbersInRange) {
    struct Case {
        const char* name;
        nlohmann::json value;
        int expected;
        // Needed because the default alone proves little: 4294967296 is 2^32, and cut to 32 bits
        // it would also read 0. Only the logged error tells a refusal from a wrapped value.
        bool logged;
    };
    const Case cases[] = {
        {"integer", 7, 7, false},
        {"negative", -3, -3, false},
        {"whole number in floating form", 4.0, 4, false},
        {"number as text", "12", 12, false},
        {"int's largest", 2147483647, 2147483647, false},
        {"fraction", 3.7, 0, true},
        {"beyond int", 1e12, 0, true},
        {"beyond int, integer", 4294967296LL, 0, true},
        {"below int", -2147483649LL, 0, true},
        {"fraction as text", "3.7", 0, true},
        {"text beyond int", "99999999999", 0, true},
    };
    testing_support::PrintLogOn printLog;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadGameCommon({{"member", c.value}});
        // Starts after the load, so an error found here comes from the read.
        platform::LogCapture log;
        EXPECT_EQ(sdk::NetConfigMgr::GetObjectConfigOf<int>("gameCommon", "member"), c.expected);
        EXPECT_EQ(log.Contains(platform::LogLevel::Error, "member"), c.logged);
    }
    sdk::NetConfigMgr::Reset();
}
