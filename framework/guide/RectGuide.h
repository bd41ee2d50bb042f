#pragma once
// A rectangular hole exactly over the target: half width "_SliderX" and half
// height "_SliderY" around the centre.

#include "framework/guide/GuideBase.h"

namespace framework {

class RectGuide : public GuideBase {
public:
    float halfWidth = 0, halfHeight = 0;
    float startHalfWidth = 0, startHalfHeight = 0;

    void Guide(platform::ui::Canvas& canvas, platform::ui::RectTransform& target) override;
    void Guide(platform::ui::Canvas& canvas, platform::ui::RectTransform& target, float scale, float time) override;

protected:
    void ApplyProgress(float t) override;
    void ApplyFinal() override;

private:
    void Write(float hx, float hy);
};

}  // namespace framework
