/*
 * Registers TestAdView with the component registry, together with a reader that binds its texts
 * and close button from template references.
 */
#include "ads/AdComponents.h"

#include "ads/desktop/TestAdView.h"
#include "framework/ui/QvView.h"
#include "platform/ui/UiComponents.h"

namespace ads {

using nlohmann::json;
using platform::TemplateContext;
using platform::ui::TemplateRef;

void RegisterAdComponents(platform::ComponentRegistry& r) {
    framework::RegisterView<TestAdView>(r, [](TestAdView& v, const json& j, TemplateContext& ctx) {
        // A field is assigned only when its reference resolves; otherwise the view keeps the value
        // it had. The string is the key looked up in the template.
        if (auto* t = TemplateRef<platform::ui::Text>(j, "Text_Network", ctx)) v.Text_Network = t;
        if (auto* t = TemplateRef<platform::ui::Text>(j, "Text_Format", ctx)) v.Text_Format = t;
        if (auto* t = TemplateRef<platform::ui::Text>(j, "Text_Unit", ctx)) v.Text_Unit = t;
        if (auto* t = TemplateRef<platform::ui::Text>(j, "Text_Countdown", ctx)) v.Text_Countdown = t;
        if (auto* b = TemplateRef<platform::ui::Button>(j, "Button_Close", ctx)) v.Button_Close = b;
    });
}

}  // namespace ads
