#pragma once
// Shows one tutorial guide over a parent rectangle: a darkening mask with a hole
// over the target that lets touches through only there, a pointing finger and a
// dialog, as the guide data asks. The guide closes itself when the player uses the
// target (its own handlers still run) or after its auto-close time, and then runs
// onFinish once. Whether a guide was shown before is the caller's to keep.
//
// The guide template is packed with the application under the path "Guide"; its
// binder lists "TMP_Dialog", "GameObj_Image_DialogBox", "RecTrans_Image_DialogBox",
// "TMP_DialogWithBox", "RecTrans_Image_Finger" and "GuideController_Image_GuideMask".

#include "framework/guide/UIGuideData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace framework {

struct UIGuide {
    static constexpr const char* kTemplatePath = "Guide";
    // The hole starts at this many times the target's size and shrinks onto it in kShrinkSeconds.
    static constexpr float kMaskStartScale = 3;
    static constexpr float kShrinkSeconds = 0.5f;
    // Seconds of one bob of the finger.
    static constexpr float kFingerCycleSeconds = 1;

    // The guide's object; none (logged) when the template does not load.
    static platform::GameObject* ShowGuide(platform::ui::RectTransform& parent, platform::ui::RectTransform& target,
                                           UIGuideData data);
    static void SetupGuide(platform::GameObject& guide, UIGuideData data, platform::ui::RectTransform& target);
};

}  // namespace framework
