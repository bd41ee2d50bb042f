/*
 * Fills the registry it is given by passing it on to each layer's own registration function, and
 * keeps no state itself. The app calls both functions on the global registry before it opens the
 * first scene, so the readers are in place when that scene's template is instantiated.
 */
#include "app/ComponentReaders.h"

#include "ads/AdComponents.h"
#include "framework/guide/GuideComponents.h"
#include "framework/ui/PrefabBinder.h"
#include "framework/ui/ViewComponents.h"
#include "game/scene/GameComponents.h"
#include "game/views/ScreenComponents.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/ui/UiComponents.h"
#include "rewards/RewardComponents.h"
#include "rewards/withdraw/WithdrawComponents.h"
#include "standalone/sdktest/SdkTestComponents.h"
#include "standalone/webimage/WebImageComponents.h"

namespace app {

void RegisterTemplateComponents(platform::ComponentRegistry& registry) {
    platform::ui::RegisterUiComponents(registry);
    framework::RegisterViewComponents(registry);
    framework::PrefabBinder::Register(registry);
    framework::RegisterGuideComponents(registry);
    game::RegisterGameComponents(registry);
    game::RegisterScreenComponents(registry);
    rewards::RegisterRewardComponents(registry);
    rewards::RegisterWithdrawComponents(registry);
    ads::RegisterAdComponents(registry);
}

// Kept apart from the template readers so that a caller can register those alone, without these.
void RegisterToolComponents(platform::ComponentRegistry& registry) {
    standalone::RegisterSdkTestComponents(registry);
    standalone::RegisterWebImageComponents(registry);
}

}  // namespace app
