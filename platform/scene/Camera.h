#pragma once
// An orthographic camera looking down the z axis from its object's position:
// the board's main camera (tagged "MainCamera") and the camera the user
// interface's canvas draws with. The camera's rotation is not used.
//
// Screen points are pixels from the bottom-left corner of the screen, with z
// the distance in front of the camera; viewport points run 0..1 over the
// camera's part of the screen.

#include "platform/core/Component.h"
#include "platform/scene/Color.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vector3.h"

namespace platform {

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";
    // The first active, enabled camera on an object tagged "MainCamera"; none if absent.
    static Camera* main();

    // Half the height of the view in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Normalised part of the screen the camera draws into.
    Rect viewport() const { return viewport_; }
    void SetViewport(Rect r) { viewport_ = r; }
    Rect pixelRect() const;
    float aspect() const;
    // Cameras with a higher depth draw later (above).
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // The world box the camera sees.
    Rect WorldRect() const;

private:
    float orthographicSize_ = 5;
    Rect viewport_{0, 0, 1, 1};
    float depth_ = 0;
    Color background_ = Color::black();
};

}  // namespace platform
