#pragma once
// The first screen of reward mode, once per installation: the exchange rate and the
// withdraw target in the player's language or country, a strip of pictures, and
// "Button_Start", after which every level load plays the cut scene.

#include <functional>

#include "framework/ui/QvView.h"

namespace game {

class WelcomeView : public framework::QvView<WelcomeView> {
public:
    static constexpr const char* kCashIcon = "<sprite=0>";

    // The picture broadcast belongs to the reward layer above the game; the app installs
    // how to start it. Without it the strip stays as its template made it.
    using BroadcastInit = std::function<void(platform::GameObject& broadcast)>;
    static inline BroadcastInit initBroadcast;

    void Start() override;
    void BindViews();
    void OnStartClick();
};

}  // namespace game
