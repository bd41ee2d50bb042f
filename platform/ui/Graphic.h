#pragma once
// Base of everything the user interface draws: a colour, whether it catches
// pointers (raycast target), and its rectangle. Two more factors multiply the
// colour when drawn without touching it: the tint a widget puts on its target
// graphic (pressed, disabled) and a fade alpha (a toggle's check mark).

#include "platform/core/Component.h"
#include "platform/scene/Color.h"
#include "platform/scene/Vector3.h"

namespace platform::ui {

class Canvas;
class RectTransform;
class UiPainter;

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color c) { stateTint_ = c; }
    float fadeAlpha() const { return fadeAlpha_; }
    void SetFadeAlpha(float a) { fadeAlpha_ = a; }
    // The colour as drawn: colour x tint, alpha x fade.
    Color drawColor() const;

    // The object's rectangle transform (made when it has none).
    RectTransform& rectTransform() const;
    // The canvas the graphic draws on; none outside a canvas.
    Canvas* canvas() const;

    // Asks for the geometry to be built again at the next draw (a mesh modifier
    // whose settings changed).
    void SetVerticesDirty() { ++verticesVersion_; }
    int verticesVersion() const { return verticesVersion_; }

    // Emits its draw requests.
    virtual void Draw(UiPainter& painter) const = 0;
    // Whether a world point (in the canvas's plane) lands on it.
    virtual bool HitTest(Vector3 world) const;

  protected:
    Color color_ = Color::white();
    bool raycastTarget_ = true;

  private:
    Color stateTint_ = Color::white();
    float fadeAlpha_ = 1;
    int verticesVersion_ = 0;
};

}  // namespace platform::ui
