/*
 * Converts points between world, viewport and screen space for an orthographic view. The viewport
 * conversions hold the projection, and the screen ones add the camera's pixel rectangle on top, so
 * a change to either must be mirrored in its inverse. Nothing is cached: each call reads the
 * current screen size and position.
 */
#include "platform/scene/Camera.h"

#include "platform/core/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

namespace platform {

Camera* Camera::main() {
    for (Camera* c : Engine::Current().FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && c->gameObject().CompareTag(kMainCameraTag)) return c;
    return nullptr;
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

float Camera::aspect() const {
    Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 eye = Transform::Of(gameObject()).position();
    float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    // With eye x 0, half height 5 and aspect 2, the view is 20 wide, so world x 5 gives 5 / 20 +
    // 0.5 = 0.75. A view without width maps everything to the middle.
    float vx = halfW != 0 ? (world.x - eye.x) / (2 * halfW) + 0.5f : 0.5f;
    float vy = halfH != 0 ? (world.y - eye.y) / (2 * halfH) + 0.5f : 0.5f;
    return {vx, vy, world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 eye = Transform::Of(gameObject()).position();
    float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    return {eye.x + (v.x - 0.5f) * 2 * halfW, eye.y + (v.y - 0.5f) * 2 * halfH, eye.z + v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect p = pixelRect();
    float vx = p.width != 0 ? (screen.x - p.x) / p.width : 0.5f;
    float vy = p.height != 0 ? (screen.y - p.y) / p.height : 0.5f;
    return ViewportToWorldPoint({vx, vy, screen.z});
}

Rect Camera::WorldRect() const {
    // Any z would do, as depth does not change x or y without perspective.
    Vector3 a = ViewportToWorldPoint({0, 0, 0}), b = ViewportToWorldPoint({1, 1, 0});
    return Rect::MinMax(a.x, a.y, b.x, b.y);
}

}  // namespace platform
