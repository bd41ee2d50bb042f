/*
 * Answers game code's polls for pointer, touch and key state by asking the current event system on
 * each call; nothing is stored here.
 */
#include "platform/ui/Input.h"

namespace platform::ui {

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && EventSystem::current().primaryDown();
}
bool Input::GetMouseButton(int button) {
    return button == 0 && EventSystem::current().primaryHeld();
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && EventSystem::current().primaryUp();
}

Vector3 Input::mousePosition() {
    Vector2 p = EventSystem::current().primaryPosition();
    return {p.x, p.y, 0};
}

int Input::touchCount() { return static_cast<int>(EventSystem::current().touches().size()); }

EventSystem::Touch Input::GetTouch(int index) {
    const auto& touches = EventSystem::current().touches();
    // An index below zero or at or past touchCount() gives a default-made Touch, so a caller that
    // must tell a real one apart checks the count first.
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[index];
}

bool Input::GetKeyDown(const std::string& key) { return EventSystem::current().KeyDown(key); }
bool Input::GetKey(const std::string& key) { return EventSystem::current().KeyHeld(key); }
bool Input::GetKeyUp(const std::string& key) { return EventSystem::current().KeyUp(key); }

}  // namespace platform::ui
