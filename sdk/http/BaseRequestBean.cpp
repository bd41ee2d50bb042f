#include "sdk/http/BaseRequestBean.h"

#include "platform/core/Random.h"

namespace sdk {

std::string RandomRequestNumber() {
    return std::to_string(platform::Random::Shared().Range(0, 999999));
}

BaseRequestBean::BaseRequestBean() : random(RandomRequestNumber()) {}

void WriteBase(nlohmann::ordered_json& j, const BaseRequestBean& bean) {
    j["random"] = bean.random;
    j["new"] = bean.new_;
    j["method"] = bean.method;
}

}  // namespace sdk
