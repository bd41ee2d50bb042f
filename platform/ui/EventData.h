#pragma once
// What the event system hands to the objects a pointer meets, and the
// interfaces components implement to hear it. An event goes to the first object
// at or above the one hit that has an active, enabled component implementing its
// interface (ExecuteEvents.h).

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/scene/Vector2.h"
#include "platform/scene/Vector3.h"

namespace platform::ui {

class Graphic;
class Canvas;

// One thing under a point, as a hit test reports it.
struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Graphic> graphic;
    Handle<Canvas> canvas;   // the canvas it draws on
    Vector2 screenPosition;  // pixels, bottom-left origin
    Vector3 worldPosition;   // in the canvas's plane
    int sortingOrder = 0;    // of its canvas
    int depth = 0;           // its place in the drawing order (higher: nearer)
    bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    int pointerId = 0;  // 0 the mouse; touches from 1
    Vector2 position;   // pixels, bottom-left origin
    Vector2 delta;      // since the last event of this pointer
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Handle<GameObject> pointerEnter;  // the object hit now
    Handle<GameObject> pointerPress;  // the object that took the press
    Handle<GameObject> pointerDrag;   // the object being dragged
    Handle<GameObject> pointerClick;  // the object the press would click
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0;
    bool used = false;
    void Use() { used = true; }
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
// The selected object (an input field being typed into) hears selection and keys.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
struct ITextInputHandler {
    virtual ~ITextInputHandler() = default;
    // Typed UTF-8 text.
    virtual void OnTextInput(const std::string& text) = 0;
    // A key's name ("Backspace", "Return", …).
    virtual void OnKey(const std::string& key) = 0;
};

}  // namespace platform::ui
