#pragma once
// On the guide's mask: every pointer event the mask takes is handed on to the
// target, when the target is what lies under the pointer beneath the mask.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"

namespace framework {

class EventPermeate : public platform::Component,
                      public platform::ui::IPointerDownHandler,
                      public platform::ui::IPointerUpHandler,
                      public platform::ui::IPointerClickHandler,
                      public platform::ui::IBeginDragHandler,
                      public platform::ui::IDragHandler,
                      public platform::ui::IEndDragHandler {
public:
    static constexpr const char* kPointerDownLog = "OnPointerDown";

    platform::Handle<platform::GameObject> target;

    void OnPointerDown(platform::ui::PointerEventData& data) override;
    void OnPointerUp(platform::ui::PointerEventData& data) override;
    void OnPointerClick(platform::ui::PointerEventData& data) override;
    void OnBeginDrag(platform::ui::PointerEventData& data) override;
    void OnDrag(platform::ui::PointerEventData& data) override;
    void OnEndDrag(platform::ui::PointerEventData& data) override;

    // Runs `run` on the target's handlers of H when a ray at the event's position
    // meets the target; nearest hits first.
    template <class H, class F>
    void PassEvent(const platform::ui::PointerEventData& data, F&& run) {
        platform::GameObject* t = target.get();
        if (!t) return;
        for (const auto& hit : platform::ui::EventSystem::Of(engine()).RaycastAll(data.position)) {
            if (hit.gameObject.get() != t) continue;
            platform::ui::ExecuteEvents::Execute<H>(t, run);
            return;
        }
    }
};

}  // namespace framework
