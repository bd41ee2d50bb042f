#pragma once
// Opacity and interactivity for a whole branch of the user interface: the alpha
// multiplies every graphic below it (with the groups above it, unless it ignores
// them); a group that is not interactable disables the widgets below it; one that
// does not block raycasts lets pointers pass through its graphics.

#include "platform/core/Component.h"

namespace platform::ui {

class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // Whether the groups at and above the object let its widgets be used.
    static bool AllowsInteraction(const GameObject& object);

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace platform::ui
