#pragma once
// The transition before each level's tiles are laid out. Its animation (in the
// template) covers the screen, calls BackGroundChange while the screen is covered and
// ShowEnd at its end, which tells the level flow to place the tiles.

#include <string>

#include "framework/ui/QvView.h"

namespace game {

class CutScenesView : public framework::QvView<CutScenesView> {
public:
    // Set in the template: the two groups of pictures, and the picture plain mode shows
    // in all of them.
    platform::Handle<platform::GameObject> images1, images2;
    std::string tex;

    void Start() override;
    void BackGroundChange();
    void ShowEnd();

    bool OnAnimationEvent(const std::string& function, const std::string& parameter) override;
};

}  // namespace game
