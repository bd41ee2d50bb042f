#pragma once
// What a player sees of one screen, read off the rendered frame of the running game:
// - every text and every interactive element lies inside the screen's safe area (the
//   part of it that shows, where a scroll view clips);
// - every text stands out from what is drawn behind it: the frame is drawn once as it
//   is and once with the texts made transparent; the pixels that differ are the
//   text's ink, and at each the text's colour (laid over that pixel) is measured
//   against the pixel drawn behind it (WCAG relative luminance). The median over the
//   ink's core must reach 4.5:1, or 3:1 for text of 36 canvas units and up (pixels at
//   the reference resolution). A text whose ink cannot be told from its background
//   fails too; text on a switched-off control is not measured;
// - no text spills its ink out of its box where no other text is.

#include <functional>
#include <string>
#include <vector>

#include "platform/render/RenderTypes.h"

namespace app {
class GameApp;
}
namespace platform {
class GameObject;
}
namespace platform::ui {
class Label;
}

namespace app_test {

// 1 (the same) to 21 (black on white).
double ContrastRatio(platform::render::Color a, platform::render::Color b);

struct LayoutCheck {
    static constexpr double kContrast = 4.5;
    static constexpr double kLargeTextContrast = 3.0;
    static constexpr float kLargeText = 36;

    // The findings for the objects under `scope`, one line each; empty when the screen
    // reads well. Draws the current frame again (twice); the game does not step.
    // `exempt` names texts whose look is the point (a code meant to be hard for
    // machines to read).
    static std::vector<std::string> Inspect(app::GameApp& app, const platform::GameObject& scope,
                                            const std::function<bool(const platform::ui::Label&)>& exempt = {});
};

}  // namespace app_test
