#pragma once
// The game's thin layer over the ad facade: shows rewarded videos and interstitials,
// counts every completed ad in the local store, records when the last ad began to show
// and gates interstitials (a number of free passes, then a cool-down). Without a facade
// installed every show fails at once.

#include <functional>
#include <string>

#include "game/economy/IAdFacade.h"

namespace game {

class AdHelper {
public:
    // Not owned; none takes the facade away.
    static void SetFacade(IAdFacade* facade);
    static IAdFacade* Facade();

    // Subscribes to the SDK's ad-shown notice (once, however often called).
    static void Init();
    static void ShowVideo(const std::string& scene, std::function<void()> onSuccess,
                          std::function<void()> onFail);
    static void ShowInterstitial(const std::string& scene, std::function<void()> onHide,
                                 std::function<void()> onFail);
    static bool CanShowInterstitial();
    static void OnAdShown(bool shown);
};

}  // namespace game
