/*
 * Builds a tutorial guide from its template and wires up what may close it. SetupGuide fills in
 * the dialog, finger and mask from the guide data, and creates a GuideRun that the auto-close
 * timer, the handler on the target's control and the mask click reach through weak pointers. The
 * GuideSession on the guide object keeps that run alive. Whichever path fires first goes through
 * GuideRun::Finish, which stops the timer, unhooks the target, calls onFinish and destroys the
 * guide.
 */
#include "framework/guide/UIGuide.h"

#include <memory>

#include "framework/guide/GuideController.h"
#include "framework/timers/Timer.h"
#include "framework/ui/PrefabBinder.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

namespace framework {

using platform::GameObject;
using platform::Handle;
using platform::Vector3;
using platform::ui::RectTransform;
namespace ui = platform::ui;

namespace {

// One shown guide, shared by its closing paths: the player's use of the target, the
// mask click and the auto-close. Whichever comes first closes it; the others find it done.
struct GuideRun {
    // A handle, not a pointer: the guide can be destroyed before a closing path runs, and Finish
    // has to notice that.
    Handle<GameObject> guide;
    std::shared_ptr<Timer> timer;
    std::function<void()> onFinish;
    // Stays empty when no handler was put on the target.
    std::function<void()> unhook;  // takes the guide's handler off the target's control
    bool done = false;

    // Moves the function out before calling it, so a second call, such as GuideSession::OnDestroy
    // after Finish, finds nothing to do. The explicit reset is needed because a moved-from
    // std::function is left in an unspecified state.
    void Unhook() {
        auto f = std::move(unhook);
        unhook = nullptr;
        if (f) f();
    }
    void Finish() {
        if (done) return;
        // Set before any outside code runs, so a closing path triggered from within onFinish
        // returns at once and the callback cannot run twice.
        done = true;
        if (timer) timer->Stop();
        Unhook();
        GameObject* g = guide.get();
        // A guide destroyed with its parent calls nobody back.
        if (!g || g->destroyPending()) return;
        if (onFinish) onFinish();
        // onFinish is the caller's code and may itself have destroyed the guide, so the handle is
        // read again instead of reusing the earlier pointer.
        g = guide.get();
        if (!g) return;
        g->SetActive(false);
        g->engine().Destroy(g);
    }
};

// The guide object owns its run; the handlers on the target only reach it while it lives,
// and a guide destroyed any other way takes its handler off the target.
class GuideSession : public platform::Component {
public:
    std::shared_ptr<GuideRun> run;
    void OnDestroy() override {
        if (run) run->Unhook();
    }
};

// Captures the run weakly because the run holds the unhook function, which holds the handler,
// which holds this closure; a shared pointer would close that ring and the run would never be
// freed. Once the run is gone, the closure does nothing.
std::function<void()> Finisher(const std::shared_ptr<GuideRun>& run) {
    return [weak = std::weak_ptr<GuideRun>(run)] {
        if (auto live = weak.lock()) live->Finish();
    };
}

// Zero means "at the target", in world space; any other value is local to the object's parent. A
// position of exactly (0, 0, 0) therefore can't be used to ask for the parent's local origin.
void Place(ui::RectTransform& object, const ui::RectTransform& target, Vector3 localPosition) {
    if (localPosition == Vector3())
        object.SetPosition(target.position());
    else
        object.SetLocalPosition(localPosition);
}

// The delegate is kept in a local so that unhook passes RemoveListener the very one that
// AddListener got. The control is captured as a handle because the target may be destroyed before
// the guide is.
void HookFinish(GuideFinishAction action, ui::RectTransform& target, const std::shared_ptr<GuideRun>& run) {
    GameObject& t = target.gameObject();
    switch (action) {
        case GuideFinishAction::ButtonClick: {
            ui::Button* button = t.GetComponent<ui::Button>();
            if (!button) button = t.AddComponent<ui::Button>();
            platform::Delegate<> handler(Finisher(run));
            button->onClick.AddListener(handler);
            run->unhook = [b = Handle<ui::Button>(button), handler] {
                if (ui::Button* live = b.get()) live->onClick.RemoveListener(handler);
            };
            break;
        }
        case GuideFinishAction::ScrollRectDrag: {
            ui::ScrollRect* scroll = t.GetComponent<ui::ScrollRect>();
            // A scroll view is not added when absent, unlike a button or toggle. The guide then
            // has only its timer or the mask click to close it, if the data asks for them.
            if (!scroll) {
                platform::Log::Warning("Guide on " + t.name() + ": the target has no scroll view to finish by");
                break;
            }
            platform::Delegate<platform::Vector2> handler([finish = Finisher(run)](platform::Vector2) { finish(); });
            scroll->onValueChanged.AddListener(handler);
            run->unhook = [s = Handle<ui::ScrollRect>(scroll), handler] {
                if (ui::ScrollRect* live = s.get()) live->onValueChanged.RemoveListener(handler);
            };
            break;
        }
        case GuideFinishAction::ToggleClick: {
            ui::Toggle* toggle = t.GetComponent<ui::Toggle>();
            if (!toggle) toggle = t.AddComponent<ui::Toggle>();
            // The new value is ignored: switching the toggle on or off finishes the guide alike.
            platform::Delegate<bool> handler([finish = Finisher(run)](bool) { finish(); });
            toggle->onValueChanged.AddListener(handler);
            run->unhook = [g = Handle<ui::Toggle>(toggle), handler] {
                if (ui::Toggle* live = g.get()) live->onValueChanged.RemoveListener(handler);
            };
            break;
        }
        case GuideFinishAction::None:
            break;
    }
}

}  // namespace

GameObject* UIGuide::ShowGuide(RectTransform& parent, RectTransform& target, UIGuideData data) {
    auto handle = platform::AssetStore::Of(parent.engine()).LoadByPath<platform::Template>(kTemplatePath);
    GameObject* guide = platform::Templates::Instantiate(handle, &parent.gameObject());
    // The instance keeps its own copy of the document.
    handle.Release();
    if (!guide) {
        platform::Log::Error(std::string("Guide: the template ") + kTemplatePath + " did not load");
        return nullptr;
    }
    SetupGuide(*guide, std::move(data), target);
    return guide;
}

// Works in order: look up the parts, fill the dialog and finger, create the run, then attach the
// closing paths and the mask. Parts the binder does not return are skipped one by one, so the
// others are still set up.
void UIGuide::SetupGuide(GameObject& guide, UIGuideData data, RectTransform& target) {
    auto* binder = guide.GetComponent<PrefabBinder>();
    if (!binder) {
        platform::Log::Error("Guide " + guide.name() + " has no binder");
        return;
    }
    binder->Init();
    auto* dialog = binder->GetObj<ui::Label>("TMP_Dialog");
    auto* dialogBox = binder->GetObj<GameObject>("GameObj_Image_DialogBox");
    auto* dialogBoxRect = binder->GetObj<RectTransform>("RecTrans_Image_DialogBox");
    auto* dialogWithBox = binder->GetObj<ui::Label>("TMP_DialogWithBox");
    auto* finger = binder->GetObj<RectTransform>("RecTrans_Image_Finger");
    auto* controller = binder->GetObj<GuideController>("GuideController_Image_GuideMask");

    // Dialog.
    if (data.text.empty()) {
        if (dialogBox) dialogBox->SetActive(false);
        if (dialog) dialog->gameObject().SetActive(false);
    } else {
        // The boxed and the plain dialog exclude each other; the flag shows one and hides the
        // other.
        if (dialogBox) dialogBox->SetActive(data.useDialogBox);
        if (dialog) dialog->gameObject().SetActive(!data.useDialogBox);
        if (data.useDialogBox) {
            if (dialogBoxRect) {
                if (!(data.dialogBoxSize == platform::Vector2())) dialogBoxRect->SetSizeDelta(data.dialogBoxSize);
                if (dialogWithBox) dialogWithBox->SetText(data.text);
                Place(*dialogBoxRect, target, data.dialogPosition);
                // Added after Place, in local units, so the offset applies whether the box was put
                // at the target or at a given local position.
                dialogBoxRect->SetLocalPosition(dialogBoxRect->localPosition() + data.boxOffset);
            }
        } else if (dialog) {
            dialog->SetText(data.text);
            Place(RectTransform::Of(*dialog), target, data.dialogPosition);
        }
    }

    // Finger.
    if (finger) {
        finger->gameObject().SetActive(data.showFinger);
        if (data.showFinger) {
            finger->SetPosition(target.position());
            // The world position is set first and the offset added to the resulting local
            // position, because the offset is in the finger's local units.
            finger->SetLocalPosition(finger->localPosition() + data.fingerOffset);
            if (data.fingerMotion != FingerMotion::None && data.fingerMoveDistance > 0) {
                Vector3 to = finger->localPosition();
                switch (data.fingerMotion) {
                    case FingerMotion::Up: to.y += data.fingerMoveDistance; break;
                    case FingerMotion::Down: to.y -= data.fingerMoveDistance; break;
                    case FingerMotion::Left: to.x -= data.fingerMoveDistance; break;
                    case FingerMotion::Right: to.x += data.fingerMoveDistance; break;
                    case FingerMotion::None: break;
                }
                // The move starts from the offset position: with the finger at local y 100, an
                // offset of -20 and an upward distance of 30, it runs from 80 to 110, then jumps
                // back to 80 and repeats without end.
                platform::Tweens::LocalMove(*finger, to, kFingerCycleSeconds).SetLoops(-1, platform::LoopType::Restart);
            }
        }
    }

    auto run = std::make_shared<GuideRun>();
    run->guide = &guide;
    run->onFinish = data.onFinish;
    // After this function returns, the session's reference is what keeps the run alive, since the
    // timer and handlers hold it weakly.
    guide.AddComponent<GuideSession>()->run = run;

    // Auto-close, in real time.
    if (data.autoCloseSeconds > 0) {
        run->timer = Timer::Create(data.autoCloseSeconds, 1, Finisher(run), false, &guide);
        run->timer->Begin();
    }

    HookFinish(data.finishAction, target, run);

    // Mask.
    if (controller) {
        GameObject& mask = controller->gameObject();
        if (!data.showMask) {
            mask.SetActive(false);
        } else {
            ui::Canvas* canvas = data.canvas.get();
            if (!canvas) {
                platform::Log::Warning("Guide " + guide.name() + ": no canvas given; the guide's own is used");
                ui::Canvas* own = ui::Canvas::Of(guide);
                // Falls back to the root of the guide's own canvas. If that is missing too, the
                // mask stays shown but the controller is given no target.
                canvas = own ? own->rootCanvas() : nullptr;
            }
            if (canvas) controller->Guide(*canvas, target, data.maskShape, kMaskStartScale, kShrinkSeconds);
            if (data.closeOnMaskClick) {
                ui::Button* button = mask.GetComponent<ui::Button>();
                if (!button) button = mask.AddComponent<ui::Button>();
                // Needs no entry in unhook: the button sits on the mask rather than on the target,
                // and a click after the run is gone does nothing.
                button->onClick.AddListener(Finisher(run));
            }
        }
    }
}

}  // namespace framework
