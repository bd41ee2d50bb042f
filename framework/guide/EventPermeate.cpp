/*
 * Hands pointer events from the mask on to the target with the same event data, through PassEvent,
 * which runs the matching handler only when a ray at the event's position hits the target object
 * itself; a hit on a child does not count.
 */
#include "framework/guide/EventPermeate.h"

#include "platform/core/Log.h"

namespace framework {

using platform::ui::PointerEventData;
namespace ui = platform::ui;

void EventPermeate::OnPointerDown(PointerEventData& data) {
    platform::Log::Info(kPointerDownLog);
    PassEvent<ui::IPointerDownHandler>(data, [&](ui::IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventPermeate::OnPointerUp(PointerEventData& data) {
    PassEvent<ui::IPointerUpHandler>(data, [&](ui::IPointerUpHandler& h) { h.OnPointerUp(data); });
}

void EventPermeate::OnPointerClick(PointerEventData& data) {
    PassEvent<ui::IPointerClickHandler>(data, [&](ui::IPointerClickHandler& h) { h.OnPointerClick(data); });
}

void EventPermeate::OnBeginDrag(PointerEventData& data) {
    PassEvent<ui::IBeginDragHandler>(data, [&](ui::IBeginDragHandler& h) { h.OnBeginDrag(data); });
}

// Each drag event is tested by itself at its current position, so the target hears it only while
// the pointer is over it.
void EventPermeate::OnDrag(PointerEventData& data) {
    PassEvent<ui::IDragHandler>(data, [&](ui::IDragHandler& h) { h.OnDrag(data); });
}

void EventPermeate::OnEndDrag(PointerEventData& data) {
    PassEvent<ui::IEndDragHandler>(data, [&](ui::IEndDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace framework
