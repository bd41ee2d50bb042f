/*
 * Keeps the screen's size, safe area and dpi in variables shared by the whole process, without
 * locking. An unset safe area follows the current size on each read.
 */
#include "platform/scene/Screen.h"

#include <optional>

namespace platform {
namespace {
int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;
std::optional<Rect> gSafeArea;
float gDpi = 160;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
void Screen::SetSize(int w, int h) {
    // Neither side drops below 1: SetSize(0, -5) gives 1 by 1.
    gWidth = w > 0 ? w : 1;
    gHeight = h > 0 ? h : 1;
}
Rect Screen::safeArea() {
    return gSafeArea ? *gSafeArea : Rect(0, 0, static_cast<float>(gWidth), static_cast<float>(gHeight));
}
// Stored as given; a later SetSize does not rescale it.
void Screen::SetSafeArea(Rect area) { gSafeArea = area; }
void Screen::ResetSafeArea() { gSafeArea.reset(); }
float Screen::dpi() { return gDpi; }
void Screen::SetDpi(float dpi) { gDpi = dpi; }

}  // namespace platform
