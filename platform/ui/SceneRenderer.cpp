/*
 * Draws a frame whenever the engine's render phase runs, through a hook that lasts as long as the
 * object. DrawFrame encloses its passes between BeginFrame and EndFrame, and their order decides
 * what covers what. DrawWorld merges sprites and particle systems into one sorted list, while
 * DrawInterface keeps the order UiScene delivers. Both use a UiPainter, one mapping points through
 * the camera and the other through the canvas at hand.
 */
#include "platform/ui/SceneRenderer.h"

#include <algorithm>

#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/PostProcessor.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiScene.h"

namespace platform::ui {
namespace {

// A tagged camera wins as soon as it is met; the first active one is remembered in case none is
// tagged. Inactive cameras are passed over even when tagged, and the result is null when no active
// one exists.
Camera* MainCamera(Engine& engine) {
    Camera* first = nullptr;
    for (Camera* c : engine.FindObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag(Camera::kMainCameraTag)) return c;
        if (!first) first = c;
    }
    return first;
}

// Puts both kinds of world object in one list so they can interleave when sorted. Exactly one of
// `sprite` and `particles` is set.
struct WorldItem {
    int layer, order;
    float z;
    std::size_t sequence;
    SpriteRenderer* sprite;
    ParticleSystem* particles;
};

}  // namespace

SceneRenderer::SceneRenderer(Engine& engine, render::Renderer& renderer)
    : engine_(engine), renderer_(renderer) {
    // Sets the screen size at construction, so code reading it before the first frame already gets
    // the renderer's size.
    render::Size s = renderer_.ScreenSize();
    Screen::SetSize(s.width, s.height);
    // The hook captures `this`, so the destructor has to remove it before the object goes away.
    hook_ = engine_.AddFrameHook(FramePhase::Render, [this] { DrawFrame(); });
}

SceneRenderer::~SceneRenderer() { engine_.RemoveFrameHook(hook_); }

void SceneRenderer::DrawFrame() {
    render::Size s = renderer_.ScreenSize();
    // Picks up a resized output at the start of the frame, before the camera and canvases map any
    // points.
    if (Screen::width() != s.width || Screen::height() != s.height)
        Screen::SetSize(s.width, s.height);
    Camera* cam = MainCamera(engine_);
    renderer_.BeginFrame(cam ? UiPainter::ToRenderColor(cam->backgroundColor())
                             : render::Color::Black());
    DrawWorld();
    // Effects run in component order, after the world is drawn and before the interface, which
    // they therefore leave untouched.
    if (cam)
        for (const auto& c : cam->gameObject().components())
            if (auto* effect = dynamic_cast<IPostProcessor*>(c.get()); effect && c->isActiveAndEnabled())
                effect->OnRenderImage(renderer_);
    DrawInterface();
    // The interface need not be implemented by a component; the cast finds the active state, and
    // an object that is no component is skipped.
    for (ImmediateGui* gui : engine_.FindObjectsOfType<ImmediateGui>())
        if (auto* c = dynamic_cast<Component*>(gui); c && c->isActiveAndEnabled())
            gui->OnGUI(renderer_);
    renderer_.EndFrame();
}

void SceneRenderer::DrawWorld() {
    Camera* cam = MainCamera(engine_);
    // Without a camera there is no mapping for world points, so only this pass is left out; the
    // interface is still drawn.
    if (!cam) return;
    std::vector<WorldItem> items;
    // Runs on through both loops, so on a full tie sprites are drawn before particle systems.
    std::size_t seq = 0;
    for (SpriteRenderer* s : engine_.FindObjectsOfType<SpriteRenderer>()) {
        ++seq;
        if (!s->isVisible() || s->sprite().empty() || s->gameObject().destroyPending()) continue;
        items.push_back({s->sortingLayerIndex(), s->sortingOrder(), Transform::Of(*s).position().z,
                         seq, s, nullptr});
    }
    for (ParticleSystem* p : engine_.FindObjectsOfType<ParticleSystem>()) {
        ++seq;
        if (!p->isActiveAndEnabled() || p->particleCount() == 0 || Canvas::Of(p->gameObject()))
            continue;
        items.push_back({p->sortingLayerIndex(), p->sortingOrder(), Transform::Of(*p).position().z,
                         seq, nullptr, p});
    }
    // Larger z is drawn first: of two items at z 5 and z 2 in the same layer and order, the one at
    // 2 ends up on top. std::sort is not stable, so the sequence keeps tied items from swapping
    // between frames.
    std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    });
    UiPainter painter(renderer_, [cam](Vector3 w) { return cam->WorldToScreenPoint(w).xy(); });
    Rect px = cam->pixelRect();
    // A viewport covering the whole screen needs no clip. The same flag guards the pop below,
    // keeping the two paired.
    bool clip = !(cam->viewport() == Rect{0, 0, 1, 1});
    if (clip) renderer_.PushClip(painter.ToRenderRect(px.xMin(), px.yMin(), px.xMax(), px.yMax()));
    for (const WorldItem& item : items) {
        if (item.particles) {
            item.particles->Draw(painter);
            continue;
        }
        SpriteRenderer& s = *item.sprite;
        Transform& t = Transform::Of(s);
        Vector2 half = s.size() / 2;
        // Corners run bottom-left, top-left, top-right, bottom-right around the object's origin.
        std::array<Vector3, 4> corners{
            t.TransformPoint({-half.x, -half.y, 0}), t.TransformPoint({-half.x, half.y, 0}),
            t.TransformPoint({half.x, half.y, 0}), t.TransformPoint({half.x, -half.y, 0})};
        UiPainter::Quad q = painter.QuadOf(corners, s.size().y);
        render::SpriteRequest r;
        r.sprite = s.sprite();
        r.dest = q.dest;
        r.rotation = q.rotation;
        r.tint = painter.Tint(s.color());
        // Two mirrorings cancel out: a quad already flipped by its transform and a sprite with
        // flipX set give an unflipped picture.
        r.flipX = q.flipX != s.flipX();
        r.flipY = s.flipY();
        if (r.tint.a == 0 || r.dest.Empty()) continue;
        renderer_.DrawSprite(r);
    }
    if (clip) renderer_.PopClip();
}

void SceneRenderer::DrawInterface() {
    std::vector<UiElement> elements = UiScene::Collect(engine_);
    UiPainter painter(renderer_, nullptr);
    // The mapping is replaced only when the root canvas changes, so neighbouring elements of one
    // canvas share it.
    Canvas* mapped = nullptr;
    for (const UiElement& e : elements) {
        if (e.root != mapped) {
            mapped = e.root;
            // The root is captured by value because the painter keeps the mapping beyond this pass
            // of the loop.
            painter.SetMapping([root = e.root](Vector3 w) { return root->WorldToScreen(w); });
        }
        painter.SetAlpha(e.alpha);
        if (e.alpha <= 0) continue;
        // Clips are pushed and popped around a single element, so none carries over to the next.
        if (e.clipped)
            renderer_.PushClip(
                painter.ToRenderRect(e.clip.xMin(), e.clip.yMin(), e.clip.xMax(), e.clip.yMax()));
        e.graphic->Draw(painter);
        if (e.clipped) renderer_.PopClip();
    }
}

}  // namespace platform::ui
