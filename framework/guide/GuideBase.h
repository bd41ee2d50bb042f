#pragma once
// Places the mask's hole over a target: the hole's centre (and, in the shapes
// below, its size) in the canvas's local units, written to the mask image's
// material. The four-argument Guide starts the hole larger and shrinks it onto the
// target over real time, one frame at a time.

#include <array>
#include <memory>

#include "framework/guide/MaskMaterial.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/Vector2.h"
#include "platform/scene/Vector3.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace framework {

class GuideBase : public platform::Component {
public:
    platform::Vector3 center;
    // The target's corners in the canvas's local units: bottom-left, top-left, top-right, bottom-right.
    std::array<platform::Vector3, 4> corners{};
    float progress = 0;
    float duration = 0;
    bool isAnimating = false;

    virtual void Guide(platform::ui::Canvas& canvas, platform::ui::RectTransform& target);
    virtual void Guide(platform::ui::Canvas&, platform::ui::RectTransform&, float /*scale*/, float /*time*/) {}

    // A world point in the canvas's local units (through the canvas's camera).
    static platform::Vector2 WorldToScreenPoints(const platform::ui::Canvas& canvas, platform::Vector3 world);

    MaskMaterial* material() const { return material_.get(); }
    platform::ui::RectTransform* target() const { return target_.get(); }

    void Update() override;

protected:
    // Starts the shrink: progress from 0 over `time` seconds.
    void BeginAnimation(float time);
    // Writes the animated values at progress t (0..1).
    virtual void ApplyProgress(float t) = 0;
    // Writes the final values.
    virtual void ApplyFinal() = 0;
    // Tells the mask's touch forwarder which object the hole belongs to.
    void PointForwarderAt(platform::ui::RectTransform& target);

    std::shared_ptr<MaskMaterial> material_;
    platform::Handle<platform::ui::RectTransform> target_;
};

}  // namespace framework
