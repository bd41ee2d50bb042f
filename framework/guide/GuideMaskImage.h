#pragma once
// The guide's darkening mask: an image that, given a mask material, darkens its
// rectangle everywhere but the hole the material describes (the mask shader), and
// lets a pointer through wherever its GuideController says the target lies.
// Without a material it draws as a plain image.

#include <memory>

#include "framework/guide/MaskMaterial.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace framework {

class GuideMaskImage : public platform::ui::Image {
public:
    // Strips a circular hole is drawn with.
    static constexpr int kCircleStrips = 64;

    const std::shared_ptr<MaskMaterial>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<MaskMaterial> material) { material_ = std::move(material); }
    // The canvas whose local units the material's properties are in; the image's
    // own canvas when none is set.
    void SetHoleSpace(platform::ui::Canvas* canvas) { holeSpace_ = canvas; }
    platform::ui::Canvas* holeSpace() const;

    void Draw(platform::ui::UiPainter& painter) const override;
    bool HitTest(platform::Vector3 world) const override;

private:
    std::shared_ptr<MaskMaterial> material_;
    platform::Handle<platform::ui::Canvas> holeSpace_;
};

}  // namespace framework
