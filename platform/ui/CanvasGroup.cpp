/*
 * Decides whether an object's widgets may be used, climbing its parents until a group refuses, a
 * group ignores those above it, or the top is reached.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace platform::ui {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            if (!g->interactable_) return false;
            if (g->ignoreParentGroups_) return true;
        }
    }
    return true;
}

}  // namespace platform::ui
