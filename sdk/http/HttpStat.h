#pragma once
// The statistics service: uploads of event and device lines. The queue that feeds it
// keeps its own retries and offline file.

#include <functional>

#include "sdk/http/BaseHttp.h"
#include "sdk/http/BigData.h"

namespace sdk {

class HttpStat : public BaseHttp<HttpStat> {
public:
    static constexpr const char* StatPath = "/stateec";

    void Init() override;
    // Fills in the operation and the marker, as every upload carries them.
    static void Stamp(BigData& body);
    void SendEvent(BigData body, std::function<void(bool)> done = {});
};

}  // namespace sdk
