#include "framework/ui/IgnoreUIAdapter.h"

#include "platform/scene/Screen.h"

namespace framework {
namespace {

bool Same(platform::Vector2 a, platform::Vector2 b) {
    platform::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

}  // namespace

void IgnoreUIAdapter::Start() {
    auto& rect = platform::ui::RectTransform::Of(gameObject());
    rect_ = &rect;
    topRight_ = bottomLeft_ = {0, 0};
    ownCorners_ = rect.GetWorldCorners();
    if (!adapter)
        for (platform::GameObject* o = gameObject().parent(); o && !adapter; o = o->parent())
            adapter = o->GetComponent<UIAdapter>();
    if (UIAdapter* a = adapter.get())
        if (auto* panel = a->panel()) adapterCorners_ = panel->GetWorldCorners();
    Refresh();
}

void IgnoreUIAdapter::Refresh() {
    UIAdapter* a = adapter.get();
    platform::ui::RectTransform* rect = rect_.get();
    if (!a || !rect) return;
    float w = static_cast<float>(platform::Screen::width()),
          h = static_cast<float>(platform::Screen::height());

    platform::Vector2 tr{(a->oldAnchorMax.x - a->anchorMax.x) * w,
                         (a->oldAnchorMax.y - a->anchorMax.y) * h};
    if (!Same(tr, topRight_)) {
        topRight_ = tr;
        platform::Vector2 offset = rect->offsetMax();
        if (adapterCorners_[2].x < ownCorners_[2].x + tr.x) offset.x += tr.x;
        if (adapterCorners_[2].y < ownCorners_[2].y + tr.y) offset.y += tr.y;
        rect->SetOffsetMax(offset);
    }
    platform::Vector2 bl{(a->oldAnchorMin.x - a->anchorMin.x) * w,
                         (a->oldAnchorMin.y - a->anchorMin.y) * h};
    if (!Same(bl, bottomLeft_)) {
        bottomLeft_ = bl;
        platform::Vector2 offset = rect->offsetMin();
        if (ownCorners_[0].x + bl.x < adapterCorners_[0].x) offset.x += bl.x;
        if (ownCorners_[0].y + bl.y < adapterCorners_[0].y) offset.y += bl.y;
        rect->SetOffsetMin(offset);
    }
}

}  // namespace framework
