#pragma once
// What a caller asks of one tutorial guide: the mask and its hole, the dialog, the
// pointing finger, what closes the guide and what runs when it closes.

#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/scene/Vector2.h"
#include "platform/scene/Vector3.h"
#include "platform/ui/Canvas.h"

namespace framework {

enum class GuideShape { Rect = 0, Circle = 1 };

// Which use of the target closes the guide.
enum class GuideFinishAction { None = 0, ButtonClick = 1, ScrollRectDrag = 2, ToggleClick = 3 };

// How the finger bobs.
enum class FingerMotion { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

struct UIGuideData {
    // Its camera and rectangle convert the target's corners (the root's canvas).
    platform::Handle<platform::ui::Canvas> canvas;
    bool showMask = false;
    GuideShape maskShape = GuideShape::Rect;
    bool closeOnMaskClick = false;
    GuideFinishAction finishAction = GuideFinishAction::None;
    std::string text;  // empty: no dialog
    bool useDialogBox = false;
    platform::Vector2 dialogBoxSize;     // zero keeps the template's size
    platform::Vector3 dialogPosition;    // local; zero: at the target
    platform::Vector3 boxOffset;         // added to the dialog box's position
    bool showFinger = false;
    FingerMotion fingerMotion = FingerMotion::None;
    float fingerMoveDistance = 0;
    platform::Vector3 fingerOffset;      // local units from the target's position
    std::function<void()> onFinish;
    float autoCloseSeconds = 0;          // real time; 0 or less: never
};

// The finger-only variant's settings (no caller in the game).
struct FingerGuideData {
    GuideFinishAction finishAction = GuideFinishAction::None;
    std::function<void()> onFinish;
    float autoCloseSeconds = 0;
    platform::Vector3 fingerOffset;
};

}  // namespace framework
