#pragma once
// The screen over the board for the whole run: the level label, the settings button,
// the prop buttons (hidden on level 1), the currency bar and the combo display.

#include <functional>
#include <vector>

#include "framework/ui/QvView.h"

namespace platform::ui {
class Label;
}

namespace game {

class PropButton;

class GameView : public framework::QvView<GameView> {
public:
    static constexpr const char* kLevelPrefix = "Lv.";

    // The currency bar belongs to the reward layer above the game; the app installs how
    // to start it. Without it the bar is left as its template made it.
    using CurrencyBarInit = std::function<void(platform::GameObject& bar)>;
    static inline CurrencyBarInit initCurrencyBar;

    std::vector<PropButton*> propButtons;

    void Start() override;
    void OnDestroy() override;

    void BindViews();
    void RefreshView();
    void RefreshLevel();
    void OnSettingClick();

    platform::ui::Label* levelText() const { return levelText_.get(); }

private:
    platform::Handle<platform::GameObject> props_;
    platform::Handle<platform::GameObject> currencyBar_;
    platform::Handle<platform::ui::Label> levelText_;
    bool listening_ = false;
};

}  // namespace game
