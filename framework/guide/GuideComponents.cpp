/*
 * Registers the guide components by name, with readers that copy a template's JSON fields onto
 * them. A field left out keeps the component's present image setting, material or reference,
 * whereas a point list left out becomes empty.
 */
#include "framework/guide/GuideComponents.h"

#include <memory>
#include <string>

#include "framework/guide/CircleGuide.h"
#include "framework/guide/EventPermeate.h"
#include "framework/guide/GuideController.h"
#include "framework/guide/GuideMask.h"
#include "framework/guide/GuideMaskImage.h"
#include "framework/guide/RectGuide.h"
#include "platform/core/Log.h"
#include "platform/ui/UiComponents.h"

namespace framework {
namespace {

using nlohmann::json;
using platform::TemplateContext;

// Returns null silently when the key is absent or not an object, and with a logged error when the
// shader name is unknown. Each success builds a new material, so no two fields share one.
std::shared_ptr<MaskMaterial> ReadMaterial(const json& j, const char* key, TemplateContext& ctx) {
    if (!j.contains(key) || !j[key].is_object()) return nullptr;
    const std::string shader = j[key].value("shader", std::string());
    if (shader == "rect") return std::make_shared<MaskMaterial>(MaskMaterial::Shader::Rect);
    if (shader == "circle") return std::make_shared<MaskMaterial>(MaskMaterial::Shader::Circle);
    platform::Log::Error("Template " + ctx.templateName() + ": unknown mask shader \"" + shader + "\"");
    return nullptr;
}

// An absent key gives an empty list without a log; a value that is not an array is logged and
// gives an empty list too.
std::vector<platform::Vector3> ReadPoints(const json& j, const char* key, TemplateContext& ctx) {
    std::vector<platform::Vector3> out;
    if (!j.contains(key)) return out;
    if (!j[key].is_array()) {
        platform::Log::Error("Template " + ctx.templateName() + ": " + key + " must be a list of points");
        return out;
    }
    for (const json& p : j[key]) {
        // fields::Vec3 looks its value up by key, so each point is wrapped in a small object: [1,
        // 2, 0] is read as the member "p" of the holder.
        json holder{{"p", p}};
        out.push_back(platform::fields::Vec3(holder, "p", {}));
    }
    return out;
}

}  // namespace

void RegisterGuideComponents(platform::ComponentRegistry& r) {
    r.Register<GuideMaskImage>("GuideMaskImage", [](GuideMaskImage& image, const json& j, TemplateContext&) {
        image.SetSprite(j.value("sprite", image.sprite()));
        image.SetColor(platform::fields::Colour(j, "color", image.color()));
        image.SetRaycastTarget(j.value("raycastTarget", image.raycastTarget()));
    });
    r.Register<GuideController>("GuideController", [](GuideController& c, const json& j, TemplateContext& ctx) {
        // A null result leaves the present material alone. GuideController::Awake needs both
        // materials, whichever shape is used later.
        if (auto m = ReadMaterial(j, "rectMat", ctx)) c.rectMat = m;
        if (auto m = ReadMaterial(j, "circleMat", ctx)) c.circleMat = m;
    });
    r.Register<RectGuide>("RectGuide");
    r.Register<CircleGuide>("CircleGuide");
    r.Register<EventPermeate>("EventPermeate", [](EventPermeate& p, const json& j, TemplateContext& ctx) {
        if (auto* o = platform::ui::TemplateRef<platform::GameObject>(j, "target", ctx)) p.target = o;
    });
    r.Register<GuideMask>("GuideMask", [](GuideMask& g, const json& j, TemplateContext& ctx) {
        if (auto* o = platform::ui::TemplateRef<platform::GameObject>(j, "parent", ctx)) g.parent = o;
        if (auto* t = platform::ui::TemplateRef<platform::Transform>(j, "finger", ctx)) g.finger = t;
        // The two lists pair up by index, and GuideMask uses only as many steps as the shorter one
        // has.
        g.fingerPos = ReadPoints(j, "fingerPos", ctx);
        g.tilePos = ReadPoints(j, "tilePos", ctx);
    });
}

}  // namespace framework
