// Templates: the input as a template document, made into objects with the app's readers of
// the game's templates, woken, stepped once and destroyed.

#include "app/ComponentReaders.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static platform::Engine engine;
    static const bool registered = [] {
        app::RegisterTemplateComponents(platform::ComponentRegistry::Global());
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
