/*
 * Carries a view from Init, which ties it to its root and reports ShowSuccess, to Close, which
 * takes it out and reports Destroy. The flags closing_, closed_ and held_ are folded into one
 * answer by TakesPresses. ApplyPressGate copies that answer to the canvas group, so every change
 * of a flag must be followed by a call to it.
 */
#include "framework/ui/QvView.h"

#include "framework/ui/DelayedAction.h"
#include "platform/core/Engine.h"

namespace framework {

IViewRoot* QvViewBase::Root() const { return rootLife_ ? root_ : nullptr; }

void QvViewBase::Init(IViewRoot* root, std::uint32_t serialId, std::string addressName,
                      ViewStateHandler handler) {
    root_ = root;
    // A root that is not a Component leaves this handle empty, and Root() then answers null for
    // it.
    rootLife_ = root ? dynamic_cast<platform::Component*>(root) : nullptr;
    serialId_ = serialId;
    addressName_ = std::move(addressName);
    onViewStatusChanged = std::move(handler);
    // Until this is set, SetDepth only records the number and sorts nothing.
    canvas_ = gameObject().GetComponent<platform::ui::Canvas>();
    // The layout comes from the template: the local pose stays.
    if (root && gameObject().parent() != &root->Context()) gameObject().SetParent(&root->Context());
    // Last, so that the opener's handler finds the id, address and parent in place.
    Report(ViewState::ShowSuccess);
}

void QvViewBase::SetDepth(int depth) {
    depth_ = depth;
    if (platform::ui::Canvas* c = canvas_.get()) {
        c->SetOverrideSorting(true);
        c->SetSortingOrder(depth);
    }
}

void QvViewBase::Close() {
    if (closed_) return;
    // Set before the root or the handler is called, so a Close made from inside either returns at
    // once.
    closed_ = true;
    ApplyPressGate();
    // Kept: the handler must still be called after the root lets the view go.
    ViewStateHandler handler = onViewStatusChanged;
    if (IViewRoot* root = Root())
        root->RemoveView(*this);
    else
        engine().Destroy(&gameObject());
    if (handler) handler(ViewState::Destroy);
}

void QvViewBase::BeginClosing() {
    if (closing_) return;
    closing_ = true;
    ApplyPressGate();
}

void QvViewBase::PlayClose(platform::ui::Animator* animator, const char* trigger) {
    BeginClosing();
    if (animator)
        animator->SetTrigger(trigger);
    else
        Close();
}

void QvViewBase::HoldPresses(bool held) {
    held_ = held;
    ApplyPressGate();
}

void QvViewBase::ApplyPressGate() {
    const bool takes = TakesPresses();
    platform::ui::CanvasGroup* gate = pressGate_.get();
    // The group is added at the first refusal; a view that has always taken presses needs none.
    if (!gate) {
        if (takes) return;
        gate = gameObject().AddComponent<platform::ui::CanvasGroup>();
        pressGate_ = gate;
    }
    gate->SetInteractable(takes);
}

platform::RoutineHandle QvViewBase::InvokeDelay(float seconds, std::function<void()> action) {
    return DelayedAction::Start(*this, seconds, std::move(action), false);
}

platform::RoutineHandle QvViewBase::InvokeDelayRealtime(float seconds,
                                                        std::function<void()> action) {
    return DelayedAction::Start(*this, seconds, std::move(action), true);
}

bool QvViewBase::OnAnimationEvent(const std::string& function, const std::string&) {
    if (function != "Close") return false;
    Close();
    return true;
}

void QvViewBase::ReadFields(QvViewBase& view, const nlohmann::json& fields) {
    view.m_cache = fields.value("m_cache", view.m_cache);
}

}  // namespace framework
