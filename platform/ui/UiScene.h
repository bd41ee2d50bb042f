#pragma once
// The user interface of an engine as one list in drawing order: every graphic
// on an active canvas, canvases by sorting order (equal orders in scene order),
// each canvas's graphics in hierarchy order, with the opacity of the groups
// above each and the clip of the masks above it. Drawing walks it forwards; hit
// tests walk it backwards, nearest first.

#include <vector>

#include "platform/core/Engine.h"
#include "platform/scene/Rect.h"

namespace platform::ui {

class Canvas;
class Graphic;

struct UiElement {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas it sorts with
    Canvas* root = nullptr;    // the root canvas that maps it to the screen
    float alpha = 1;           // the groups' opacity
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  // screen pixels, bottom-left origin, when clipped
    int sortingOrder = 0;
};

struct UiScene {
    // Fits the root canvases to the screen, then lists the graphics.
    static std::vector<UiElement> Collect(Engine& engine);
};

}  // namespace platform::ui
