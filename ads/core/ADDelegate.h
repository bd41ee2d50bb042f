#pragma once
// The callbacks an ad instance gives its caller. Each takes one text: the scene of the
// show, except where an adapter passes a marker instead.

#include <functional>
#include <string>

namespace ads {

struct ADDelegate {
    using DidShow = std::function<void(const std::string&)>;
    using DidFail = std::function<void(const std::string&)>;
    using DidHide = std::function<void(const std::string&)>;
    using DidReward = std::function<void(const std::string&)>;
};

}  // namespace ads
