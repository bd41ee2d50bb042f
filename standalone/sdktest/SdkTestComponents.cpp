/*
 * Registers Demo under its template type name, with a loader that wires its buttons. For each
 * entry the loader resolves the button and passes it with the operation name to Demo::Bind. An
 * entry that fails is skipped, so the others still bind.
 */
#include "standalone/sdktest/SdkTestComponents.h"

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiComponents.h"
#include "standalone/sdktest/Demo.h"

namespace standalone {

void RegisterSdkTestComponents(platform::ComponentRegistry& r) {
    r.Register<Demo>("Demo",
                     [](Demo& demo, const nlohmann::json& j, platform::TemplateContext& ctx) {
                         // The field is optional: leaving it out is no error, while a value of
                         // another type is logged.
                         if (!j.contains("buttons")) return;
                         const nlohmann::json& buttons = j["buttons"];
                         if (!buttons.is_object()) {
                             platform::Log::Error("Template " + ctx.templateName() +
                                                  ": Demo buttons is not an object");
                             return;
                         }
                         for (const auto& [operation, ref] : buttons.items()) {
                             // The key serves twice: it finds the button reference and names the
                             // operation to bind.
                             auto* button = platform::ui::TemplateRef<platform::ui::Button>(
                                 buttons, operation.c_str(), ctx);
                             if (!button) continue;  // logged by the lookup
                             if (!demo.Bind(operation, *button))
                                 platform::Log::Error("Template " + ctx.templateName() +
                                                      ": Demo has no operation " + operation);
                         }
                     });
}

}  // namespace standalone
