/*
 * Gives the registry a name for each type and, for most of them, a reader that copies a template's
 * JSON fields onto the component. Plain fields pass their present value as the default, so a
 * missing key changes nothing. References to other objects go through TemplateRef and are assigned
 * only when it finds one. The names and keys are a contract with the templates: renaming one here
 * cuts off the templates that use it.
 */
#include "framework/ui/ViewComponents.h"

#include "framework/ui/AvoidBtnDoubleClick.h"
#include "framework/ui/CustomPostProcessing.h"
#include "framework/ui/CustomSlider.h"
#include "framework/ui/CustomToggle.h"
#include "framework/ui/FPS.h"
#include "framework/ui/GameUIRoot.h"
#include "framework/ui/IgnoreUIAdapter.h"
#include "framework/ui/Mirror.h"
#include "framework/ui/PointerClickListener.h"
#include "framework/ui/RewardUIRoot.h"
#include "framework/ui/ToastUIRoot.h"
#include "framework/ui/UGUIAnimation.h"
#include "framework/ui/UIAdapter.h"
#include "platform/ui/UiComponents.h"

namespace framework {

using nlohmann::json;
using platform::TemplateContext;
using platform::ui::TemplateRef;

void RegisterViewComponents(platform::ComponentRegistry& r) {
    r.Register<GameUIRoot>("GameUIRoot", [](GameUIRoot& root, const json& j, TemplateContext&) {
        QvRootBase::ReadFields(root, j);
    });
    // The constructor has already put 1000 in m_baseSortOrder, so the fields are read over that
    // and not over the base class's 0. ToastUIRoot does the same with 2000.
    r.Register<RewardUIRoot>("RewardUIRoot",
                             [](RewardUIRoot& root, const json& j, TemplateContext&) {
                                 QvRootBase::ReadFields(root, j);
                             });
    r.Register<ToastUIRoot>("ToastUIRoot", [](ToastUIRoot& root, const json& j, TemplateContext&) {
        QvRootBase::ReadFields(root, j);
    });

    // No reader is needed: Awake takes the anchors from the panel itself.
    r.Register<UIAdapter>("UIAdapter");
    r.Register<IgnoreUIAdapter>("IgnoreUIAdapter",
                                [](IgnoreUIAdapter& a, const json& j, TemplateContext& ctx) {
                                    if (auto* adapter = TemplateRef<UIAdapter>(j, "adapter", ctx))
                                        a.adapter = adapter;
                                });
    r.Register<UGUIAnimation>("UGUIAnimation",
                              [](UGUIAnimation& a, const json& j, TemplateContext&) {
                                  // The contains test must come first, because operator[] on a
                                  // const json must not be given a missing key. Anything but an
                                  // array leaves the frames as they were.
                                  if (j.contains("SpriteFrames") && j["SpriteFrames"].is_array()) {
                                      a.SpriteFrames.clear();
                                      // Entries that are not strings are dropped and later ones
                                      // move up: "a", 3, "b" gives "a" at index 0 and "b" at 1.
                                      for (auto& s : j["SpriteFrames"])
                                          if (s.is_string())
                                              a.SpriteFrames.push_back(s.get<std::string>());
                                  }
                                  // The default covers only a missing key; a string here makes
                                  // value() throw. Zero or less is accepted and holds the
                                  // animation still, as Update then never steps.
                                  a.FPS = j.value("FPS", a.FPS);
                                  a.Foward = j.value("Foward", a.Foward);
                                  // UGUIAnimation::Awake acts on this once, so it has to be read
                                  // before the component wakes.
                                  a.AutoPlay = j.value("AutoPlay", a.AutoPlay);
                                  a.Loop = j.value("Loop", a.Loop);
                                  a.Snap = j.value("Snap", a.Snap);
                              });
    r.Register<AvoidBtnDoubleClick>("AvoidBtnDoubleClick",
                                    [](AvoidBtnDoubleClick& a, const json& j, TemplateContext&) {
                                        a.delayTime = j.value("delayTime", a.delayTime);
                                    });
    r.Register<CustomToggle>("CustomToggle",
                             [](CustomToggle& t, const json& j, TemplateContext& ctx) {
                                 // The three references are independent: one that is not found
                                 // leaves its own member alone and the others are still set.
                                 if (auto* o = TemplateRef<platform::GameObject>(j, "on", ctx))
                                     t.on = o;
                                 if (auto* o = TemplateRef<platform::GameObject>(j, "off", ctx))
                                     t.off = o;
                                 if (auto* toggle = TemplateRef<platform::ui::Toggle>(j, "tg", ctx))
                                     t.tg = toggle;
                             });
    r.Register<CustomSlider>(
        "CustomSlider", [](CustomSlider& s, const json& j, TemplateContext& ctx) {
            if (auto* k = TemplateRef<platform::ui::RectTransform>(j, "knob", ctx)) s.knob = k;
            if (auto* f = TemplateRef<platform::ui::Image>(j, "fill", ctx)) s.fill = f;
        });
    r.Register<CustomPostProcessing>("CustomPostProcessing",
                                     [](CustomPostProcessing& p, const json& j, TemplateContext&) {
                                         p.material = j.value("material", p.material);
                                     });
    r.Register<PointerClickListener>("PointerClickListener");
    r.Register<Mirror>("Mirror", [](Mirror& m, const json& j, TemplateContext&) {
        // Read as a plain number and checked before the cast, so that a value such as 3 keeps the
        // present mirror type instead of becoming an enum value outside 0 to 2.
        const int type = j.value("m_MirrorType", static_cast<int>(m.m_MirrorType));
        if (type >= 0 && type <= 2) m.m_MirrorType = static_cast<MirrorType>(type);
    });
    r.Register<FPS>("FPS", [](FPS& f, const json& j, TemplateContext&) {
        f.updateInterval = j.value("updateInterval", f.updateInterval);
    });
}

}  // namespace framework
