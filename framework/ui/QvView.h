#pragma once
// Base of every view: a component on the top object of a view template, next to
// the view's canvas. Its root numbers it, places it at a depth and tells it when
// it is shown; the view reports to its opener through onViewStatusChanged
// (ShowSuccess from Init, BusinessCompleted / BusinessFailed from the deriving
// view, Destroy from Close).
//
// Close acts once: a second call (a button pressed twice, a closing animation
// after a direct close) does nothing, so an opener never hears Destroy twice. A
// deriving view that overrides Close calls the base first and does its own work
// only when closed() was false before.
//
// One press: a view that is closing takes no press. From BeginClosing (a button has
// chosen how the view ends; an ad or the closing animation may still play first), and
// from Close (the view stays in the scene until the end of its frame), no button,
// toggle or field under the view reacts to a tap or a Press(): one canvas group on the
// view's top object refuses interaction for all of them, so no view needs a flag per
// button. While an ad a button asked for runs, HoldPresses keeps the view from taking
// presses in the same way, until it is given back.
//
// A closing animation ends the view through its "Close" event: the view is an
// animation-event receiver for that name (deriving views add their own names by
// overriding OnAnimationEvent and calling the base for the rest).

#include <cstdint>
#include <functional>
#include <string>

#include "framework/ui/IView.h"
#include "framework/ui/IViewRoot.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/TypeName.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace framework {

class QvViewBase : public platform::Component,
                   public IView,
                   public platform::ui::AnimationEventReceiver {
  public:
    // Keep the template loaded after this view closes (set in the template: "m_cache").
    bool m_cache = false;

    std::uint32_t SerialId() const override { return serialId_; }
    const std::string& AddressName() const override { return addressName_; }
    int Depth() const override { return depth_; }
    bool Cache() const override { return m_cache; }
    platform::GameObject& Context() const override { return gameObject(); }
    IViewRoot* Root() const override;

    void Init(IViewRoot* root, std::uint32_t serialId, std::string addressName,
              ViewStateHandler onViewStatusChanged) override;
    // The depth and the canvas's sorting order.
    void SetDepth(int depth) override;
    void Close() override;
    bool closed() const { return closed_; }

    // From now on the view takes no press; it cannot be undone.
    void BeginClosing();
    // Closing begun, or closed.
    bool closing() const { return closing_ || closed_; }
    // Begins closing and sets the animator's trigger, whose clip ends in the "Close"
    // event; without an animator the view closes at once.
    void PlayClose(platform::ui::Animator* animator, const char* trigger = "close");
    // While held (an ad a button asked for is under way) the view takes no press either.
    void HoldPresses(bool held);
    // Whether a press on the view's widgets reaches them now.
    bool TakesPresses() const { return !closing() && !held_; }

    platform::ui::Canvas* canvas() const { return canvas_.get(); }

    // Runs the action after seconds of game time (of real time), as a routine of
    // this view: it never runs once the view is gone. An empty action starts nothing.
    platform::RoutineHandle InvokeDelay(float seconds, std::function<void()> action);
    platform::RoutineHandle InvokeDelayRealtime(float seconds, std::function<void()> action);

    bool OnAnimationEvent(const std::string& function, const std::string& parameter) override;

    // Reads the base's template fields ("m_cache") for a view type's reader.
    static void ReadFields(QvViewBase& view, const nlohmann::json& fields);

  protected:
    // Reports to the opener, when it gave a handler.
    void Report(ViewState state) const {
        if (onViewStatusChanged) onViewStatusChanged(state);
    }
    ViewStateHandler onViewStatusChanged;

  private:
    std::uint32_t serialId_ = 0;
    std::string addressName_;
    int depth_ = 0;
    platform::Handle<platform::ui::Canvas> canvas_;
    IViewRoot* root_ = nullptr;
    platform::Handle<platform::Component> rootLife_;
    bool closed_ = false;
    bool closing_ = false;
    bool held_ = false;
    // Added the first time the view stops taking presses.
    platform::Handle<platform::ui::CanvasGroup> pressGate_;
    void ApplyPressGate();
};

// The view base as the deriving class names itself: class WinView : public QvView<WinView>.
template <class T>
class QvView : public QvViewBase {
  public:
    // The address of T's template: the plain class name ("WinView").
    static std::string Address() { return platform::ShortTypeName<T>(); }
};

// Names a view type for templates under its class name, reading the base's
// fields and then the type's own.
template <class T>
void RegisterView(platform::ComponentRegistry& registry,
                  platform::ComponentRegistry::Reader<T> read = nullptr) {
    registry.Register<T>(platform::ShortTypeName<T>(),
                         [read](T& view, const nlohmann::json& j, platform::TemplateContext& ctx) {
                             QvViewBase::ReadFields(view, j);
                             if (read) read(view, j, ctx);
                         });
}

}  // namespace framework
