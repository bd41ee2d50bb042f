#pragma once
// The board's background picture, swapped for another every `changeLevel` levels
// (the cut scene asks while it covers the screen). Not stored: every run starts with
// the first picture.

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace game {

class BackgroundChange : public platform::Component {
public:
    std::vector<std::string> images;  // sprite names
    int changeLevel = 0;
    int currentIndex = 0;
    int lastChangedLevel = 0;

    void Start() override;
    void Change();

private:
    void Show();
};

}  // namespace game
