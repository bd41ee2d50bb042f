#pragma once
// A click relay: a click on its object calls onClick with the object. The two
// parameters are free values for the caller.

#include <any>
#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/EventData.h"

namespace framework {

class PointerClickListener : public platform::Component, public platform::ui::IPointerClickHandler {
  public:
    std::function<void(platform::GameObject*)> onClick;
    std::any parameter;
    std::any parameter1;

    // The object's listener, added when it has none.
    static PointerClickListener& Get(platform::GameObject& object);

    void OnPointerClick(platform::ui::PointerEventData& data) override;
};

// Adds a click callback to an object's relay (after any it has).
struct ClickListenerUtil {
    static void AddClick(platform::GameObject& object,
                         std::function<void(platform::GameObject*)> callback);
};

}  // namespace framework
