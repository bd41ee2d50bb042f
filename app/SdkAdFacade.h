#pragma once
// The game's ad helper asks the SDK's ad mediation (the ad layer's facade once it is
// installed; until then every show fails at once).

#include "game/economy/IAdFacade.h"

namespace app {

class SdkAdFacade : public game::IAdFacade {
public:
    void ShowVideo(const std::string& scene, std::function<void()> onCompleted, std::function<void()> onFail) override;
    void ShowInterstitial(const std::string& scene, std::function<void()> onHidden,
                          std::function<void()> onFail) override;
};

}  // namespace app
