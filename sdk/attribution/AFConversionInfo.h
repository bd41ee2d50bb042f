#pragma once
// The attribution record: where the install came from. Its channel travels in every
// back-end request.

#include <string>

namespace sdk {

struct AFConversionInfo {
    bool success = false;
    std::string errorMessage;
    std::string conversionData;
    std::string channel;
    std::string channelDetail;
    std::string channelGroup;
    std::string channelSpecial;
};

}  // namespace sdk
