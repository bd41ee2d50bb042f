#pragma once
// A circular hole through the target's corners: radius "_Slider", the half
// diagonal of the target.

#include "framework/guide/GuideBase.h"

namespace framework {

class CircleGuide : public GuideBase {
public:
    float radius = 0;
    float startRadius = 0;

    void Guide(platform::ui::Canvas& canvas, platform::ui::RectTransform& target) override;
    void Guide(platform::ui::Canvas& canvas, platform::ui::RectTransform& target, float scale, float time) override;

protected:
    void ApplyProgress(float t) override;
    void ApplyFinal() override;

private:
    void Write(float r);
};

}  // namespace framework
