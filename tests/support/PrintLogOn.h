#pragma once
// The SDK's logger writes only while the configuration's printLog is on, and the packaged
// configuration is a release one with it off. A test that reads what the SDK logs turns it
// on for its own scope; the configuration it found comes back afterwards.

#include <memory>

#include "sdk/config/QueltConfig.h"

namespace testing_support {

class PrintLogOn {
public:
    PrintLogOn() : previous_(sdk::QueltConfig::Instance()) {
        auto config = previous_ ? std::make_shared<sdk::QueltConfig>(*previous_) : std::make_shared<sdk::QueltConfig>();
        config->printLog = true;
        sdk::QueltConfig::SetInstance(config);
    }
    ~PrintLogOn() { sdk::QueltConfig::SetInstance(previous_); }
    PrintLogOn(const PrintLogOn&) = delete;
    PrintLogOn& operator=(const PrintLogOn&) = delete;

private:
    std::shared_ptr<const sdk::QueltConfig> previous_;
};

}  // namespace testing_support
