#pragma once
// The button of one prop in the game view: shows how many are left, spends one when
// the prop did its work, and when none are left offers a rewarded video that refills
// the count (reward mode only).

#include <string>

#include "framework/game/PropType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace framework {
class PrefabBinder;
}
namespace platform::ui {
class Button;
class RichText;
}  // namespace platform::ui

namespace game {

class PropButton : public platform::Component {
public:
    // What a prop is, fixed in code.
    struct Traits {
        const char* event;        // analytics event when pressed
        const char* videoScene;   // rewarded-video placement
        int grantedPerVideo;      // props a watched video gives
    };
    static Traits TraitsOf(framework::PropType type);

    framework::PropType propType = framework::PropType::Back;
    framework::PrefabBinder* binder = nullptr;
    platform::GameObject* countBadge = nullptr;  // "GameObj_Image_Count"
    platform::GameObject* adBadge = nullptr;     // "GameObj_Image_Ad"
    platform::ui::RichText* countText = nullptr;  // "TMP_Count"
    platform::ui::Button* button = nullptr;       // "Btn"

    void Init();
    void BindViews();
    bool CheckUseable();
    void OnPropClick();
    void WatchAdForProp(const std::string& scene, int count);

private:
    bool Run();
    bool bound_ = false;
};

}  // namespace game
