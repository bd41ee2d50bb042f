// Templates: the input as a template document, made into objects with every component
// reader the app registers, woken, stepped once and destroyed.

#include "ads/AdComponents.h"
#include "framework/guide/GuideComponents.h"
#include "framework/ui/PrefabBinder.h"
#include "framework/ui/ViewComponents.h"
#include "game/scene/GameComponents.h"
#include "game/views/ScreenComponents.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonText.h"
#include "platform/ui/UiComponents.h"
#include "rewards/RewardComponents.h"
#include "rewards/withdraw/WithdrawComponents.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static platform::Engine engine;
    static const bool registered = [] {
        auto& registry = platform::ComponentRegistry::Global();
        platform::ui::RegisterUiComponents(registry);
        framework::RegisterViewComponents(registry);
        framework::PrefabBinder::Register(registry);
        framework::RegisterGuideComponents(registry);
        game::RegisterGameComponents(registry);
        game::RegisterScreenComponents(registry);
        rewards::RegisterRewardComponents(registry);
        rewards::RegisterWithdrawComponents(registry);
        ads::RegisterAdComponents(registry);
        return true;
    }();
    (void)registered;
    const nlohmann::json document = platform::ParseJson(fuzz::Text(data, size));
    if (document.is_discarded()) return 0;
    if (platform::GameObject* root = platform::Templates::Instantiate(document, "Fuzz", nullptr)) {
        engine.Step(1.0 / 45.0);
        engine.Destroy(root);
    }
    engine.Step(1.0 / 45.0);
    return 0;
}
