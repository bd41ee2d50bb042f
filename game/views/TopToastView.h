#pragma once
// A larger notice with a title and a text, over every other view; a tap on it sends it
// away early. The withdraw flow shows one with TopToastView::Show.

#include <string>

#include "framework/ui/QvView.h"
#include "platform/tween/Tween.h"

namespace platform {
class Transform;
}
namespace platform::ui {
class Button;
class CanvasGroup;
class Label;
}  // namespace platform::ui

namespace game {

class TopToastView : public framework::QvView<TopToastView> {
public:
    static constexpr float kSlide = 30;
    static constexpr double kFadeSeconds = 0.3;

    // Set in the template.
    platform::Handle<platform::Transform> toast;
    platform::Handle<platform::ui::Button> Button_Click;
    platform::Handle<platform::ui::Label> Text_Title;
    platform::Handle<platform::ui::Label> Text_Tips;
    platform::Handle<platform::ui::CanvasGroup> canvasGroup;

    float baseY = 0;
    platform::Sequence showSequence;

    static void Show(const std::string& title, const std::string& tips, float seconds);

    void Display(const std::string& title, const std::string& tips, float seconds);
    void OnClick();
    void OnDestroy() override;

private:
    bool bound_ = false;
};

}  // namespace game
