#include "tests/app/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "app/GameApp.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiScene.h"

namespace app_test {

namespace {

using platform::Rect;
using platform::render::Color;
using platform::render::Image;

// A channel step this large between the two drawings is ink.
constexpr int kInkStep = 24;
// Ink past the box by more than this share of the text's ink (and a few pixels) spills.
constexpr double kSpillShare = 0.04;
constexpr int kSpillPixels = 12;
// Drawn as good as invisible.
constexpr float kFaint = 0.1f;
// Share of a text's box that must show for its ink to be measured.
constexpr float kMostlyShown = 0.6f;
// Rounding of the layout.
constexpr float kSlack = 1.5f;

double Linear(std::uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

bool IsUnder(const platform::GameObject& object, const platform::GameObject& scope) {
    for (const platform::GameObject* o = &object; o; o = o->parent())
        if (o == &scope) return true;
    return false;
}

std::string PathOf(const platform::GameObject& object, const platform::GameObject& scope) {
    std::string path = object.name();
    for (const platform::GameObject* o = object.parent(); o && o != scope.parent(); o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

// The object's rectangle on the screen (pixels, y up): the box around its corners.
std::optional<Rect> ScreenRect(const platform::GameObject& object) {
    auto* box = object.GetComponent<platform::ui::RectTransform>();
    const platform::ui::Canvas* canvas = platform::ui::Canvas::Of(object);
    if (!box || !canvas) return std::nullopt;
    return canvas->ScreenRectOf(*box);
}

std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect::MinMax(x0, y0, x1, y1);
}

Rect Grow(const Rect& r, float by) { return Rect::MinMax(r.xMin() - by, r.yMin() - by, r.xMax() + by, r.yMax() + by); }

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() - kSlack && inner.yMin() >= outer.yMin() - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

std::string Describe(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f,%.0f)-(%.0f,%.0f)", r.xMin(), r.yMin(), r.xMax(), r.yMax());
    return buf;
}

int Step(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

struct ShownText {
    platform::ui::Label* label;
    Rect box;      // its rectangle on the screen
    Rect shown;    // the part its clip lets show
    Rect visible;  // of that, the part on the screen
    float canvasSize;
    platform::Color colour;  // as drawn, with the opacity of the groups above it
};

// The text's colour laid over a pixel behind it.
Color Over(platform::Color fg, Color bg) {
    auto mix = [&](float f, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255 * fg.a + b * (1 - fg.a)));
    };
    return {mix(fg.r, bg.r), mix(fg.g, bg.g), mix(fg.b, bg.b), 255};
}

// Text on a control that is switched off needs no contrast (it reads as switched off).
bool OnADisabledControl(const platform::GameObject& object) {
    for (const platform::GameObject* o = &object; o; o = o->parent())
        if (auto* s = o->GetComponent<platform::ui::Selectable>()) return !s->IsInteractable();
    return false;
}

}  // namespace

double ContrastRatio(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<std::string> LayoutCheck::Inspect(app::GameApp& app, const platform::GameObject& scope,
                                               const std::function<bool(const platform::ui::Label&)>& exempt) {
    std::vector<std::string> findings;
    const Rect screen(0, 0, static_cast<float>(platform::Screen::width()),
                      static_cast<float>(platform::Screen::height()));
    const Rect safe = platform::Screen::safeArea();
    const std::vector<platform::ui::UiElement> elements = platform::ui::UiScene::Collect(app.engine());

    std::vector<ShownText> texts;
    for (const platform::ui::UiElement& e : elements) {
        auto* label = dynamic_cast<platform::ui::Label*>(e.graphic);
        if (!label || !IsUnder(label->gameObject(), scope)) continue;
        if (label->text().find_first_not_of(" \t\n") == std::string::npos) continue;
        if (e.alpha * label->drawColor().a < kFaint) continue;
        std::optional<Rect> box = ScreenRect(label->gameObject());
        if (!box) continue;
        // What a scroll view lets show of it (a text cut by the screen's edge still
        // counts whole), and of that what lies on the screen.
        std::optional<Rect> shown = e.clipped ? Intersect(*box, e.clip) : box;
        if (!shown) continue;
        std::optional<Rect> visible = Intersect(*shown, screen);
        if (!visible) {
            findings.push_back(PathOf(label->gameObject(), scope) + ": text off the screen at " + Describe(*box));
            continue;
        }
        // In canvas units: pixels at the reference resolution.
        const float size = label->fontSize() * platform::Transform::Of(label->gameObject()).lossyScale().y /
                           (e.root ? platform::Transform::Of(e.root->gameObject()).lossyScale().y : 1);
        platform::Color colour = label->drawColor();
        colour.a *= e.alpha;
        texts.push_back({label, *box, *shown, *visible, size, colour});
    }

    // Where the interactive elements are.
    for (platform::ui::Selectable* s : app.engine().FindObjectsOfType<platform::ui::Selectable>()) {
        if (!s->enabled() || !IsUnder(s->gameObject(), scope)) continue;
        float alpha = 1;
        bool drawn = false, clipped = false;
        Rect clip;
        for (const platform::ui::UiElement& e : elements)
            if (e.graphic && &e.graphic->gameObject() == &s->gameObject()) {
                alpha = e.alpha;
                drawn = true;
                clipped = e.clipped;
                clip = e.clip;
            }
        if (drawn && alpha < kFaint) continue;
        std::optional<Rect> box = ScreenRect(s->gameObject());
        if (!box) continue;
        std::optional<Rect> visible = clipped ? Intersect(*box, clip) : box;
        if (!visible) continue;
        if (!Inside(*visible, safe))
            findings.push_back(PathOf(s->gameObject(), scope) + ": interactive element at " + Describe(*visible) +
                               " outside the safe area " + Describe(safe));
    }
    for (const ShownText& t : texts)
        if (!Inside(t.shown, safe))
            findings.push_back(PathOf(t.label->gameObject(), scope) + ": text at " + Describe(t.shown) +
                               " outside the safe area " + Describe(safe));

    // The frame with and without its texts.
    app.Redraw();
    const Image with = app.renderer().ReadPixels();
    std::vector<float> alphas;
    for (const ShownText& t : texts) {
        alphas.push_back(t.label->alpha());
        t.label->SetAlpha(0);
    }
    app.Redraw();
    const Image without = app.renderer().ReadPixels();
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i].label->SetAlpha(alphas[i]);
    app.Redraw();

    const int height = with.height;
    auto rows = [&](const Rect& r, auto&& each) {
        const int x0 = std::max(0, static_cast<int>(std::floor(r.xMin())));
        const int x1 = std::min(with.width, static_cast<int>(std::ceil(r.xMax())));
        const int y0 = std::max(0, height - static_cast<int>(std::ceil(r.yMax())));
        const int y1 = std::min(height, height - static_cast<int>(std::floor(r.yMin())));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) each(x, y);
    };
    for (const ShownText& t : texts) {
        if ((exempt && exempt(*t.label)) || OnADisabledControl(t.label->gameObject())) continue;
        // A text mostly scrolled out of its list shows too little to measure.
        if (t.visible.width * t.visible.height < kMostlyShown * t.box.width * t.box.height) continue;
        const std::string where = PathOf(t.label->gameObject(), scope) + " \"" + t.label->text() + "\"";
        // Ink inside the box: the strongest differences are the glyphs' cores.
        struct Ink {
            int step;
            double contrast;
        };
        std::vector<Ink> ink;
        rows(t.visible, [&](int x, int y) {
            const Color a = with.Pixel(x, y), b = without.Pixel(x, y);
            const int step = Step(a, b);
            // Where the glyphs are comes from the frame; their colour from the text (a
            // picture inside the text, such as the cash icon, is not its ink).
            if (step >= kInkStep) ink.push_back({step, ContrastRatio(Over(t.colour, b), b)});
        });
        if (ink.empty()) {
            findings.push_back(where + ": no ink to be seen against what lies behind it");
            continue;
        }
        std::sort(ink.begin(), ink.end(), [](const Ink& a, const Ink& b) { return a.step > b.step; });
        const std::size_t core = std::max<std::size_t>(1, ink.size() / 3);
        std::vector<double> contrasts;
        for (std::size_t k = 0; k < core; ++k) contrasts.push_back(ink[k].contrast);
        std::nth_element(contrasts.begin(), contrasts.begin() + contrasts.size() / 2, contrasts.end());
        const double contrast = contrasts[contrasts.size() / 2];
        const double needed = t.canvasSize >= kLargeText ? kLargeTextContrast : kContrast;
        if (contrast < needed) {
            char buf[64];
            std::snprintf(buf, sizeof buf, ": contrast %.2f:1, below %.1f:1", contrast, needed);
            findings.push_back(where + buf);
        }

        // Ink around the box, where no other text is, is this text spilling out.
        int spilled = 0;
        const Rect around = Grow(t.box, std::max(8.0f, t.canvasSize));
        const Rect own = Grow(t.box, 2);
        std::vector<Rect> others;
        for (const ShownText& other : texts)
            if (&other != &t && Grow(other.box, 2).Overlaps(around)) others.push_back(Grow(other.box, 2));
        rows(Intersect(around, screen).value_or(t.box), [&](int x, int y) {
            const platform::Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(height - y) - 0.5f);
            if (own.Contains(p)) return;
            for (const Rect& other : others)
                if (other.Contains(p)) return;
            if (Step(with.Pixel(x, y), without.Pixel(x, y)) >= kInkStep) ++spilled;
        });
        if (spilled > kSpillPixels && spilled > kSpillShare * static_cast<double>(ink.size()))
            findings.push_back(where + ": spills out of its box " + Describe(t.box) + " (" + std::to_string(spilled) +
                               " pixels)");
    }
    return findings;
}

}  // namespace app_test
