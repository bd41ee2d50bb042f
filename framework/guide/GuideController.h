#pragma once
// On the guide's mask image: puts the material of the chosen hole shape on the
// mask, has the shape's guide place the hole over the target, and decides which
// touches the mask takes: every touch while there is no target, else only those
// outside the target's rectangle (the others reach what lies below).

#include <memory>

#include "framework/guide/MaskMaterial.h"
#include "framework/guide/UIGuideData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace framework {

class GuideMaskImage;
class RectGuide;
class CircleGuide;

class GuideController : public platform::Component {
public:
    static constexpr const char* kNoImageError = "mask初始化失败";
    static constexpr const char* kNoMaterialError = "材质未赋值";

    // Set in the template.
    std::shared_ptr<MaskMaterial> rectMat;
    std::shared_ptr<MaskMaterial> circleMat;

    // The hole starts at `scale` times the target and shrinks onto it in `time` s of real time.
    void Guide(platform::ui::Canvas& canvas, platform::ui::RectTransform& target, GuideShape shape, float scale,
               float time);
    // The hole at the target at once.
    void Guide(platform::ui::Canvas& canvas, platform::ui::RectTransform& target, GuideShape shape);

    // The mask image's touch filter (screen pixels, bottom-left origin).
    bool IsRaycastLocationValid(platform::Vector2 screenPoint, const platform::Camera* camera) const;

    platform::ui::RectTransform* target() const { return target_.get(); }
    GuideMaskImage* image() const { return image_.get(); }
    // False when the mask image or a material is missing (logged when woken); it then guides nothing.
    bool ready() const { return ready_; }

    void Awake() override;

private:
    // The material of the shape, put on the mask; none for a shape without one.
    bool Prepare(platform::ui::Canvas& canvas, platform::ui::RectTransform& target, GuideShape shape);

    platform::Handle<GuideMaskImage> image_;
    platform::Handle<RectGuide> rectGuide_;
    platform::Handle<CircleGuide> circleGuide_;
    platform::Handle<platform::ui::RectTransform> target_;
    bool ready_ = false;
};

}  // namespace framework
