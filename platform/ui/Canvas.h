#pragma once
// The surface user-interface objects are drawn on. A root canvas (one with no
// canvas above it) fits its rectangle to the screen: its size is the screen's
// in canvas units (pixels divided by the scale factor) and it sits either on the
// screen itself (overlay: world units are screen pixels, y up) or in front of a
// camera at planeDistance (camera mode: world units are the camera's). The game's
// roots draw in camera mode with a camera of orthographic size 5, so a world unit
// is a tenth of the screen's height on every canvas, as the board's world is in its
// own camera: speeds and offsets given in world units mean the same on any screen.
// Code that wants pixels asks the canvas (WorldToScreen, ScreenRectOf).
//
// Canvases draw in sorting order, lowest first, after the world; equal orders
// keep their order in the scene. A nested canvas draws with its parent unless it
// overrides the sorting, when its own order places it.
//
// The scale factor follows a reference resolution when one is set (the scaler).
// How the screen's shape is met is the match mode:
// - MatchWidthOrHeight: 2 ^ lerp(log2(width / refWidth), log2(height / refHeight),
//   matchWidthOrHeight);
// - Expand: the smaller of the two ratios, so the whole reference area fits on the
//   screen and the canvas grows along the screen's longer side (width on a wide
//   screen, height on a tall one);
// - Shrink: the larger, so the canvas is never bigger than the reference.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vector2.h"
#include "platform/scene/Vector3.h"

namespace platform::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class Canvas : public Component {
  public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // The camera of camera mode (a canvas without one draws as an overlay).
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d);

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }

    // Zero: the canvas unit is one pixel.
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    // Pixels per canvas unit, the root canvas's.
    float scaleFactor() const;

    bool isRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas* rootCanvas() const;
    // Draws at its own order (a root canvas, or one that overrides the sorting).
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting_; }
    // The order this canvas's content draws at.
    int renderOrder() const;
    // The camera that sees this canvas (camera mode with a camera), or none.
    Camera* eventCamera() const;

    // World point <-> screen pixel (bottom-left origin), through the root canvas.
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;
    // The screen pixels (bottom-left origin) a rectangle's world corners cover.
    Rect ScreenRectOf(const RectTransform& box) const;

    // Fits a root canvas to the screen now (done each frame before drawing and
    // hit tests, and when it wakes).
    void Refresh();

    // The canvas that holds the object: the nearest active, enabled one at or above it.
    static Canvas* Of(const GameObject& object);

    void Awake() override { Refresh(); }
    void OnEnable() override { Refresh(); }
    void OnTransformParentChanged() override { Refresh(); }

  private:
    Canvas* ParentCanvas() const;
    bool UsesCamera() const { return renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_; }

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Vector2 referenceResolution_{0, 0};
    float match_ = 0;
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
};

}  // namespace platform::ui
