/*
 * Opens a toast view on the shared root and runs its life: fade and slide in, wait, fade and slide
 * out, close. Show copies the text and time into the callback; Display starts all four tweens at
 * once, and the delayed move closes the view.
 */
#include "game/views/ToastView.h"

#include "framework/ui/ToastUIRoot.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"

namespace game {

using platform::Tweens;
using platform::ui::UiTweens;

void ToastView::Show(const std::string& text, float seconds) {
    auto* root = framework::ToastUIRoot::Instance();
    if (!root) {
        platform::Log::Warning("No toast root for the toast: " + text);
        return;
    }
    root->AddView<ToastView>([text, seconds](ToastView* view) {
        if (view) view->Display(text, seconds);
    });
}

void ToastView::Display(const std::string& text, float seconds) {
    platform::Transform* box = toast.get();
    // Read once, before the first slide moves the box; a later read could take a mid-slide
    // position for the resting one.
    if (box && baseY == kUnreadBaseY) baseY = box->localPosition().y;
    if (auto* label = contentText.get()) label->SetText(text);
    // A repeat call during the show swaps the text and keeps the running timing.
    if (showing) return;
    showing = true;

    platform::ui::CanvasGroup* group = canvasGroup.get();
    if (!box || !group) {
        platform::Log::Error("ToastView: the template lacks its box or its group");
        InvokeDelay(seconds, [this] { Close(); });
        return;
    }
    group->SetAlpha(0);
    platform::Vector3 p = box->localPosition();
    // With baseY 100 the box starts at 70, rests at 100 and leaves at 130.
    p.y = baseY - kSlide;
    box->SetLocalPosition(p);
    // Both halves start together; the slide-out waits `seconds` from the start.
    UiTweens::Fade(*group, 1, kFadeSeconds);
    Tweens::LocalMoveY(*box, baseY, kFadeSeconds);
    UiTweens::Fade(*group, 0, kFadeSeconds).SetDelay(seconds);
    // The tween may outlast the view, so it holds a handle instead of a bare pointer.
    platform::Handle<ToastView> self(this);
    Tweens::LocalMoveY(*box, baseY + kSlide, kFadeSeconds).SetDelay(seconds).OnComplete([self] {
        ToastView* v = self.get();
        if (!v) return;
        v->showing = false;
        v->Close();
    });
}

}  // namespace game
