#pragma once
// The loaded ad of one unit, as an adapter keeps it.

#include <string>

namespace ads {

struct QvAdInfo {
    std::string adUnitId;
    double revenue = 0;       // of the loaded ad; 0 when none
    std::string networkName;  // of the loaded ad; empty when none
    double floor = 0;         // price floor, for adapters that use one
};

}  // namespace ads
