// The attribution's conversion info as the SDK hands it over.

#include "sdk/attribution/AFConversionInfo.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    (void)sdk::AFConversionInfo::FromJson(std::string(fuzz::Text(data, size)));
    return 0;
}
