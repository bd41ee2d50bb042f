/*
 * Flattens the canvas hierarchies into one list. Collect picks the canvases that sort on their
 * own, orders them and has Visit walk each; Above first supplies what a nested canvas inherits
 * from its ancestors. Visit and Above must treat groups and masks alike, or a graphic would fade
 * or clip differently once its canvas sorted on its own.
 */
#include "platform/ui/UiScene.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {

struct Unit {
    Canvas* canvas;
    int order;
    std::size_t sequence;
};

struct Walk {
    std::vector<UiElement>* out;
    Canvas* unit;
    Canvas* root;
};

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that don't meet give an empty result, not a negative size: x ranges 0 to 10 and
    // 20 to 30 give x0 = 20 and x1 = 10, and the right edge is raised to 20.
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void Visit(GameObject& o, const Walk& w, float alpha, bool blocks, bool clipped, Rect clip) {
    if (!o.activeSelf() || o.destroyPending()) return;
    // Another canvas that sorts on its own has its own walk, so going on here would list its
    // graphics twice. The test against w.unit lets a walk enter the canvas it starts from.
    if (auto* c = o.GetComponent<Canvas>(); c && c != w.unit && c->enabled() && c->sortsOnItsOwn())
        return;
    for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // The reset comes before the group's own alpha: with 0.5 inherited and 0.8 here, the
        // result is 0.8, not 0.4. The clip is left as it was.
        if (g->ignoreParentGroups()) {
            alpha = 1;
            blocks = true;
        }
        alpha *= g->alpha();
        blocks = blocks && g->blocksRaycasts();
    }
    for (RectMask2D* m : o.GetComponents<RectMask2D>()) {
        if (!m->enabled()) continue;
        if (auto* box = RectTransform::Find(o)) {
            Rect r = w.root->ScreenRectOf(*box);
            clip = clipped ? Intersect(clip, r) : r;
            clipped = true;
        }
    }
    for (auto& comp : o.components()) {
        auto* g = ComponentType::Cast<Graphic>(comp.get());
        if (!g || !g->enabled() || !g->IsAlive()) continue;
        UiElement e;
        e.graphic = g;
        e.canvas = w.unit;
        e.root = w.root;
        e.alpha = alpha;
        e.blocksRaycasts = blocks;
        e.clipped = clipped;
        e.clip = clip;
        e.sortingOrder = w.unit->renderOrder();
        w.out->push_back(e);
    }
    // Children follow the object's own graphics, so they draw over them. State is passed by value,
    // so one child's groups and masks don't affect its siblings.
    for (std::size_t i = 0; i < o.childCount(); ++i)
        Visit(*o.child(i), w, alpha, blocks, clipped, clip);
}

// Opacity, raycast blocking and clip from the groups and masks above a canvas.
void Above(GameObject& o, float& alpha, bool& blocks, bool& clipped, Rect& clip, Canvas& root) {
    // The chain is turned to run from the top down, because ignoreParentGroups must discard only
    // what lies above it. The canvas's own object is left out, as Visit applies its groups and
    // masks.
    std::vector<GameObject*> chain;
    for (GameObject* p = o.parent(); p; p = p->parent()) chain.push_back(p);
    std::reverse(chain.begin(), chain.end());
    for (GameObject* p : chain) {
        for (CanvasGroup* g : p->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (g->ignoreParentGroups()) alpha = 1, blocks = true;
            alpha *= g->alpha();
            blocks = blocks && g->blocksRaycasts();
        }
        for (RectMask2D* m : p->GetComponents<RectMask2D>()) {
            if (!m->enabled()) continue;
            if (auto* box = RectTransform::Find(*p)) {
                Rect r = root.ScreenRectOf(*box);
                clip = clipped ? Intersect(clip, r) : r;
                clipped = true;
            }
        }
    }
}

}  // namespace

std::vector<UiElement> UiScene::Collect(Engine& engine) {
    std::vector<Canvas*> canvases = engine.FindObjectsOfType<Canvas>();
    std::vector<Unit> units;
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Canvas* c = canvases[i];
        if (!c->enabled() || c->gameObject().destroyPending()) continue;
        // Roots are refreshed in this first loop, before the second one asks them for screen
        // rectangles.
        if (c->isRootCanvas()) c->Refresh();
        if (c->sortsOnItsOwn()) units.push_back({c, c->sortingOrder(), i});
    }
    std::stable_sort(units.begin(), units.end(),
                     [](const Unit& a, const Unit& b) { return a.order < b.order; });
    std::vector<UiElement> out;
    for (const Unit& u : units) {
        Canvas* root = u.canvas->rootCanvas();
        float alpha = 1;
        bool blocks = true, clipped = false;
        Rect clip;
        if (!u.canvas->isRootCanvas())
            Above(u.canvas->gameObject(), alpha, blocks, clipped, clip, *root);
        Visit(u.canvas->gameObject(), Walk{&out, u.canvas, root}, alpha, blocks, clipped, clip);
    }
    return out;
}

}  // namespace platform::ui
