// The packaged configuration reaches the ad facade on the desktop: a MAX key that
// decrypts with the configured server address, and a unit for every format it creates.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Log.h"
#include "tests/assets/PackagedConfig.h"

namespace {

TEST(PackagedAdConfig, TheMaxKeyDecryptsAndEveryFormatHasAUnit) {
    const sdk::QueltConfig& config = packaged::Config();
    sdk::QueltConfig::SetInstance(std::make_shared<sdk::QueltConfig>(config));
    platform::LogCapture log;
    const std::string key = sdk::QueltConfig::MaxAppKey();
    sdk::QueltConfig::SetInstance(nullptr);

    EXPECT_FALSE(key.empty());
    // A key that does not decrypt comes back as the stored text, with an error logged.
    EXPECT_NE(key, config.maxAppKey);
    EXPECT_FALSE(log.Contains(platform::LogLevel::Error, ""));
    for (const std::string* unit : {&config.videoUnitId, &config.insUnitId, &config.openUnitId, &config.bannerUnitId})
        EXPECT_FALSE(unit->empty());
}

}  // namespace
