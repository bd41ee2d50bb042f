#pragma once
// A picture in a rectangle: a sprite of the sprite library (plain white when it
// names none) tinted by the colour, stretched over the box. An override sprite,
// when set, is shown in place of the sprite. A filled image shows part of the
// picture by its fill amount (a bar, a pie).

#include <string>

#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    static constexpr const char* kWhiteSprite = "ui/white";

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    const std::string& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::string name) { overrideSprite_ = std::move(name); }
    // What is drawn: the override sprite, else the sprite, else plain white.
    const std::string& activeSprite() const;

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1.
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's own pixel size (needs a sprite library).
    void SetNativeSize(render::SpriteLibrary& sprites);

    void Draw(UiPainter& painter) const override;

  private:
    std::string sprite_;
    std::string overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
};

}  // namespace platform::ui
