#pragma once
// Turns a tap on the board into a tray entry: once per frame, a new press of the
// primary pointer that is not over the user interface picks the object drawn on top
// at that point and, when it is an uncovered board tile, hands it to the tray.
// `canClick` is the one switch that blocks and releases taps on the board.

#include <vector>

#include "game/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/Vector2.h"
#include "platform/scene/Vector3.h"
#include "platform/ui/EventData.h"

namespace game {

class Procession;

class Raycast : public platform::Component {
public:
    static inline bool canClick = true;
    // Told of every accepted tap (its world point), before the tray is.
    static inline CallbackList<platform::Vector3> RayCastEvent;

    platform::ui::PointerEventData pointerEventData;
    std::vector<platform::ui::RaycastResult> uiRaycastResults;
    Procession* procession = nullptr;
    bool initialized = false;

    void Initialize();
    void Update() override;

    // Handles one press at a screen point as the frame's tap test does.
    void Tap(platform::Vector2 screenPoint);
    bool IsPointerOverUIObject(platform::Vector2 screenPoint);
    // Highest sorting order first; equal orders keep the query's order, and a hit
    // without a sprite renderer counts as the lowest.
    static void Sort(std::vector<platform::Collider2D*>& hits);

private:
    // The board's camera, looked up again only once it is gone or switched off.
    platform::Camera* BoardCamera();
    platform::Handle<platform::Camera> camera_;
};

}  // namespace game
