#pragma once
// The size of the screen (the window, or the headless frame) in pixels and its
// safe area. The renderer sets it when the window opens or changes; tests set it
// by hand. Pixel (0, 0) is the bottom-left corner.

#include "platform/scene/Rect.h"

namespace platform {

struct Screen {
    static int width();
    static int height();
    static void SetSize(int width, int height);
    // The part of the screen free of notches and rounded corners; the whole screen
    // unless set.
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    // Back to the whole screen (a test's notch removed).
    static void ResetSafeArea();
    static float dpi();
    static void SetDpi(float dpi);

    // A portrait phone screen until the renderer says otherwise.
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
};

}  // namespace platform
