#pragma once
// For an element inside a safe-area panel (UIAdapter) that must still reach the
// screen's edges: when it starts, wherever it touches an edge of the panel, it
// stretches back over the inset the adapter took off there.

#include <array>

#include "framework/ui/UIAdapter.h"

namespace framework {

class IgnoreUIAdapter : public platform::Component {
  public:
    // Found among the parents when not set.
    platform::Handle<UIAdapter> adapter;

    void Refresh();
    void Start() override;

    platform::Vector2 lastTopRight() const { return topRight_; }
    platform::Vector2 lastBottomLeft() const { return bottomLeft_; }

  private:
    platform::Handle<platform::ui::RectTransform> rect_;
    platform::Vector2 topRight_{0, 0}, bottomLeft_{0, 0};
    std::array<platform::Vector3, 4> ownCorners_{}, adapterCorners_{};
};

}  // namespace framework
