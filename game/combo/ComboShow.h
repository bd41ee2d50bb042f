#pragma once
// Counts the triples cleared in quick succession: each clear restarts a countdown of
// `comboDuration` seconds, drawn as a draining bar; from the second clear on the count
// shows, with a shake. The count multiplies the cash a clear pays in reward mode. The
// countdown stands still while a reward view is open.

#include <string>
#include <vector>

#include "framework/config/GameCommonConfig.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Color.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class Image;
class RichText;
}  // namespace platform::ui

namespace game {

class ComboShow : public platform::Component {
public:
    static constexpr const char* kRewardRoot = "RewardUIRoot";
    static constexpr int kCombosPerColour = 5;

    platform::GameObject* obj = nullptr;  // the combo group
    platform::ui::RichText* TMP_Combo = nullptr;
    platform::ui::RichText* TMP_ComboProgress = nullptr;  // on the bar, coloured by the combo size
    platform::ui::Image* Image_ComboProgress = nullptr;   // the countdown bar
    std::vector<platform::Color> colors;                  // one per five combos
    framework::ComboConfig comboConfig;
    static inline int curComboCount = 0;
    double comboTimeLeft = 0;
    bool paused = false;
    platform::Sequence comboSequence;

    // What the texts and the bar show (on the widgets, when the template gives them).
    std::string comboText;
    float fill = 0;
    platform::Color progressColor = platform::Color::white();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AddCombo();
    void ComboAnim();
    void ComboEnd();
    void OnRootChildrenChanged(const std::string& rootName, int childCount);

private:
    void SetShown(bool shown);
    bool subscribed_ = false;
};

}  // namespace game
