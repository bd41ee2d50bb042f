/*
 * Connects template JSON to the stand-alone components by registering a reader for each type name.
 * The WebImage and PictureImage readers pass the component's current value as the default, so a
 * key the template omits leaves that setting as it was. Mistakes the readers check for themselves
 * are logged with the template's name and cost just the part concerned, while the rest of the
 * component is still set up.
 */
#include "standalone/StandaloneComponents.h"

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiComponents.h"
#include "standalone/sdktest/Demo.h"
#include "standalone/webimage/PictureImage.h"
#include "standalone/webimage/WebImage.h"

namespace standalone {
namespace {

using platform::fields::Named;

void ReadWebImage(WebImage& web, const nlohmann::json& j, platform::TemplateContext& ctx) {
    static const std::map<std::string, FilterMode> filters{
        {"point", FilterMode::Point}, {"bilinear", FilterMode::Bilinear}, {"trilinear", FilterMode::Trilinear}};
    static const std::map<std::string, WrapMode> wraps{{"repeat", WrapMode::Repeat},
                                                       {"clamp", WrapMode::Clamp},
                                                       {"mirror", WrapMode::Mirror},
                                                       {"mirrorOnce", WrapMode::MirrorOnce}};
    // The maps hold the spellings a template may use; the current mode stands in for a missing
    // key.
    web.SetFilterMode(Named(j, "filterMode", filters, web.filterMode(), ctx));
    web.SetWrapMode(Named(j, "wrapMode", wraps, web.wrapMode(), ctx));
    web.SetSharedTexture(j.value("sharedTexture", web.sharedTexture()));
    web.SetIgnoreTimeScale(j.value("ignoreTimeScale", web.ignoreTimeScale()));
    web.SetPlaybackSpeed(j.value("playbackSpeed", web.playbackSpeed()));
    // The url is optional, and the settings above apply without it. The key is tested first
    // because operator[] on a const json requires it to exist.
    if (!j.contains("url")) return;
    if (!j["url"].is_string()) {
        platform::Log::Error("Template " + ctx.templateName() + ": WebImage url is not a text");
        return;
    }
    std::optional<platform::Vector2> box;
    if (j.contains("box")) box = platform::fields::Vec2(j, "box", {0, 0});
    // A box with a zero or negative side is logged and dropped, but the picture still starts:
    // [200, 0] acts as if no box were given.
    if (box && (box->x <= 0 || box->y <= 0)) {
        platform::Log::Error("Template " + ctx.templateName() + ": WebImage box must be positive");
        box.reset();
    }
    // Handed over last, when the filter, wrap and playback settings are already on the component.
    web.SetStartUrl(j["url"].get<std::string>(), j.value("setNativeSize", false), box);
}

}  // namespace

void RegisterStandaloneComponents(platform::ComponentRegistry& r) {
    r.Register<PictureImage>("PictureImage",
                             [](PictureImage& image, const nlohmann::json& j, platform::TemplateContext&) {
                                 image.SetColor(platform::fields::Colour(j, "color", image.color()));
                                 image.SetRaycastTarget(j.value("raycastTarget", image.raycastTarget()));
                             });
    r.Register<WebImage>("WebImage", ReadWebImage);
    r.Register<Demo>("Demo",
                     [](Demo& demo, const nlohmann::json& j, platform::TemplateContext& ctx) {
                         if (!j.contains("buttons")) return;
                         const nlohmann::json& buttons = j["buttons"];
                         if (!buttons.is_object()) {
                             platform::Log::Error("Template " + ctx.templateName() +
                                                  ": Demo buttons is not an object");
                             return;
                         }
                         // Each key is an operation name and its value refers to a button. A
                         // button that can't be found, or a name Bind refuses, skips that entry
                         // and the loop goes on with the others.
                         for (const auto& [operation, ref] : buttons.items()) {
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
