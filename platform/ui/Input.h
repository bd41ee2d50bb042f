#pragma once
// The frame's input for game code, read from the current engine's event
// system: the primary pointer (the mouse, or the first touch) as "mouse button
// 0", the touches, and keys by name.

#include <string>

#include "platform/scene/Vector3.h"
#include "platform/ui/EventSystem.h"

namespace platform::ui {

struct Input {
    // Only button 0, the primary pointer, is known; other buttons are never down.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels, bottom-left origin.
    static Vector3 mousePosition();

    static int touchCount();
    static EventSystem::Touch GetTouch(int index);

    static bool GetKeyDown(const std::string& key);
    static bool GetKey(const std::string& key);
    static bool GetKeyUp(const std::string& key);
};

}  // namespace platform::ui
