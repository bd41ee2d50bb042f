#pragma once
// The ad facade as the game sees it: a rewarded video or an interstitial for a
// placement, with a completion (reward earned, or the ad closed) and a failure. The
// ad layer installs its facade at start-up.

#include <functional>
#include <string>

namespace game {

class IAdFacade {
public:
    virtual ~IAdFacade() = default;
    virtual void ShowVideo(const std::string& scene, std::function<void()> onCompleted,
                           std::function<void()> onFail) = 0;
    virtual void ShowInterstitial(const std::string& scene, std::function<void()> onHidden,
                                  std::function<void()> onFail) = 0;
};

}  // namespace game
