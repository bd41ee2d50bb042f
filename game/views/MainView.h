#pragma once
// The title screen of plain mode: "Button_Play" closes it over the board already laid out.

#include "framework/ui/QvView.h"

namespace game {

class MainView : public framework::QvView<MainView> {
public:
    void Start() override;
    void BindViews();
    void OnPlayClick();
};

}  // namespace game
