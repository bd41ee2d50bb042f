/*
 * Finds or adds the click relay of an object and chains further callbacks onto the one it holds.
 */
#include "framework/ui/PointerClickListener.h"

namespace framework {

PointerClickListener& PointerClickListener::Get(platform::GameObject& object) {
    if (auto* l = object.GetComponent<PointerClickListener>()) return *l;
    return *object.AddComponent<PointerClickListener>();
}

void PointerClickListener::OnPointerClick(platform::ui::PointerEventData&) {
    if (onClick) onClick(&gameObject());
}

void ClickListenerUtil::AddClick(platform::GameObject& object,
                                 std::function<void(platform::GameObject*)> callback) {
    if (!callback) return;
    PointerClickListener& l = PointerClickListener::Get(object);
    // The earlier callback moves into the new closure and runs first, so adding A and then B calls
    // A, B; it may be empty, hence the test.
    auto before = std::move(l.onClick);
    l.onClick = [before, callback](platform::GameObject* o) {
        if (before) before(o);
        callback(o);
    };
}

}  // namespace framework
