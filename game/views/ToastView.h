#pragma once
// A short notice that slides in, stays for the given seconds and slides out, then
// closes. Any screen shows one with ToastView::Show; each call opens a view of its own.

#include <string>

#include "framework/ui/QvView.h"

namespace platform {
class Transform;
}
namespace platform::ui {
class CanvasGroup;
class Label;
}  // namespace platform::ui

namespace game {

class ToastView : public framework::QvView<ToastView> {
public:
    static constexpr float kUnreadBaseY = -100000;
    static constexpr float kSlide = 30;
    static constexpr double kFadeSeconds = 0.3;

    // Set in the template.
    platform::Handle<platform::Transform> toast;  // the box
    platform::Handle<platform::ui::Label> contentText;
    platform::Handle<platform::ui::CanvasGroup> canvasGroup;

    float baseY = kUnreadBaseY;  // the box's resting local y
    bool showing = false;

    // Opens a toast on the toast root with the text for that many seconds.
    static void Show(const std::string& text, float seconds);

    void Display(const std::string& text, float seconds);
};

}  // namespace game
