/*
 * Connects component type names to functions that fill a component from template JSON.
 * RegisterUiComponents stores a reader for the types that have fields, and the registry works with
 * these by name. A reader generally passes the component's current value as the default, so an
 * absent field keeps what the component already has. Shared parts sit in helpers: the widgets go
 * through ReadSelectable, and the labels through ReadLabel, which itself uses ReadGraphic. The
 * order of calls inside a reader matters where one setter acts on what another has stored, as in
 * Slider and Toggle.
 */
#include "platform/ui/UiComponents.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace platform::ui {
namespace {

using nlohmann::json;

// A null counts as absent, the same rule TemplateRef uses. Readers ask this first where an absent
// field must lead to no setter call at all, or where one field takes precedence over another.
bool Has(const json& j, const char* key) {
    return j.is_object() && j.contains(key) && !j[key].is_null();
}

using fields::Named;

void ReadSelectable(Selectable& s, const json& j, TemplateContext& ctx) {
    s.SetInteractable(j.value("interactable", s.interactable()));
    // TemplateRef gives null both for an absent field and for a reference it could not resolve,
    // which it has logged. Either way the current target stays, so the fallback to the object's
    // own graphic remains in force.
    if (Graphic* g = TemplateRef<Graphic>(j, "targetGraphic", ctx)) s.SetTargetGraphic(g);
    // The colours are plain fields, so assigning them tints nothing by itself. They show from the
    // next ApplyTint, for example the one in OnEnable.
    s.normalColor = fields::Colour(j, "normalColor", s.normalColor);
    s.pressedColor = fields::Colour(j, "pressedColor", s.pressedColor);
    s.disabledColor = fields::Colour(j, "disabledColor", s.disabledColor);
}

void ReadGraphic(Graphic& g, const json& j) {
    g.SetColor(fields::Colour(j, "color", g.color()));
    g.SetRaycastTarget(j.value("raycastTarget", g.raycastTarget()));
}

void ReadLabel(Label& l, const json& j, TemplateContext& ctx) {
    // Built on the first call and shared by later ones; the keys are the exact spellings a
    // template must use, capitals included.
    static const std::map<std::string, TextAnchor> anchors{
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
    ReadGraphic(l, j);
    // A term wins over a text when both are given, and with neither the label keeps its present
    // content. An empty string counts as given, so it does replace the text.
    if (Has(j, "term"))
        l.SetTerm(j.value("term", std::string()));
    else if (Has(j, "text"))
        l.SetText(j.value("text", std::string()));
    l.SetFontSize(j.value("fontSize", l.fontSize()));
    l.SetAlignment(Named(j, "alignment", anchors, l.alignment(), ctx));
    l.SetBold(j.value("bold", l.bold()));
    l.SetWrap(j.value("wrap", l.wrap()));
}

void ReadClips(Animator& a, const json& j, TemplateContext& ctx) {
    if (Has(j, "clips")) {
        // Clips of the wrong shape are reported, but the reader carries on with the triggers,
        // entry clip and speed below.
        if (!j["clips"].is_object()) {
            Log::Error("Template " + ctx.templateName() +
                       ": Animator clips must be an object of clips by name");
        } else {
            for (auto& [name, clip] : j["clips"].items()) {
                std::string error;
                // Each clip stands alone: one that fails to parse is logged with its error and the
                // rest are still added. A parsed clip is moved into the animator, so c must not be
                // used afterwards.
                if (auto c = AnimationClip::FromJson(clip, name, error))
                    a.AddClip(std::move(*c));
                else
                    Log::Error("Template " + ctx.templateName() + ": Animator " + error);
            }
        }
    }
    // Unlike clips, malformed triggers are passed over without a log entry. From {"open":
    // "fadeIn", "close": 3} only "open" is mapped, since 3 is not a string.
    if (Has(j, "triggers") && j["triggers"].is_object())
        for (auto& [trigger, clip] : j["triggers"].items())
            if (clip.is_string()) a.MapTrigger(trigger, clip.get<std::string>());
    a.SetEntryClip(j.value("entry", a.entryClip()));
    a.SetSpeed(j.value("speed", a.speed()));
    a.SetUnscaledTime(j.value("unscaledTime", a.unscaledTime()));
}

}  // namespace

// The readers capture nothing and receive the component, its JSON and the template context as
// arguments, so they can be kept and run long after this function returns. A new component type
// needs its Register call here before templates can name it.
void RegisterUiComponents(ComponentRegistry& r) {
    r.Register<RectTransform>(
        "RectTransform", [](RectTransform& t, const json& j, TemplateContext&) {
            t.SetLocalEulerAngles(fields::Vec3(j, "localEulerAngles", t.localEulerAngles()));
            t.SetLocalScale(fields::Vec3(j, "localScale", t.localScale()));
            // Both anchors go in through one call, so a template that gives just anchorMax is
            // paired with the current anchorMin.
            t.SetAnchors(fields::Vec2(j, "anchorMin", t.anchorMin()),
                         fields::Vec2(j, "anchorMax", t.anchorMax()));
            t.SetPivot(fields::Vec2(j, "pivot", t.pivot()));
            t.SetSizeDelta(fields::Vec2(j, "sizeDelta", t.sizeDelta()));
            t.SetAnchoredPosition(fields::Vec2(j, "anchoredPosition", t.anchoredPosition()));
            // Offsets come after the anchors, pivot, size and position, and only when present, so
            // they are applied on top of that layout. Without the check, the setter would run for
            // templates that never mention offsets.
            if (Has(j, "offsetMin")) t.SetOffsetMin(fields::Vec2(j, "offsetMin", t.offsetMin()));
            if (Has(j, "offsetMax")) t.SetOffsetMax(fields::Vec2(j, "offsetMax", t.offsetMax()));
        });
    // Gives the registry RectTransform::Of as the way to obtain this component for an object.
    r.SetAdder<RectTransform>("RectTransform", [](GameObject& o) { return &RectTransform::Of(o); });

    r.Register<Canvas>("Canvas", [](Canvas& c, const json& j, TemplateContext& ctx) {
        static const std::map<std::string, RenderMode> modes{
            {"overlay", RenderMode::ScreenSpaceOverlay}, {"camera", RenderMode::ScreenSpaceCamera}};
        c.SetRenderMode(Named(j, "renderMode", modes, c.renderMode(), ctx));
        // The camera is replaced only by a reference that resolves; otherwise the canvas keeps the
        // one it has.
        if (Camera* cam = TemplateRef<Camera>(j, "worldCamera", ctx)) c.SetWorldCamera(cam);
        c.SetPlaneDistance(j.value("planeDistance", c.planeDistance()));
        c.SetSortingOrder(j.value("sortingOrder", c.sortingOrder()));
        c.SetOverrideSorting(j.value("overrideSorting", c.overrideSorting()));
        c.SetReferenceResolution(fields::Vec2(j, "referenceResolution", c.referenceResolution()));
        c.SetMatchWidthOrHeight(j.value("matchWidthOrHeight", c.matchWidthOrHeight()));
        // Here matchWidthOrHeight is the name of a mode, while the field of the same name read
        // above is a separate setting. A template can use both.
        static const std::map<std::string, ScreenMatchMode> matches{
            {"matchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
            {"expand", ScreenMatchMode::Expand},
            {"shrink", ScreenMatchMode::Shrink}};
        c.SetScreenMatchMode(Named(j, "screenMatchMode", matches, c.screenMatchMode(), ctx));
    });
    r.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const json& j, TemplateContext&) {
        g.SetAlpha(j.value("alpha", g.alpha()));
        g.SetInteractable(j.value("interactable", g.interactable()));
        g.SetBlocksRaycasts(j.value("blocksRaycasts", g.blocksRaycasts()));
        g.SetIgnoreParentGroups(j.value("ignoreParentGroups", g.ignoreParentGroups()));
    });
    // Registered by name alone: with no reader, there are no fields to set.
    r.Register<RectMask2D>("RectMask2D");

    r.Register<Image>("Image", [](Image& i, const json& j, TemplateContext& ctx) {
        static const std::map<std::string, Image::Type> types{{"simple", Image::Type::Simple},
                                                              {"sliced", Image::Type::Sliced},
                                                              {"tiled", Image::Type::Tiled},
                                                              {"filled", Image::Type::Filled}};
        // The template word "radial" stands for Radial360; the other two match their enumerators.
        static const std::map<std::string, Image::FillMethod> methods{
            {"horizontal", Image::FillMethod::Horizontal},
            {"vertical", Image::FillMethod::Vertical},
            {"radial", Image::FillMethod::Radial360}};
        ReadGraphic(i, j);
        i.SetSprite(j.value("sprite", i.sprite()));
        i.SetOverrideSprite(j.value("overrideSprite", i.overrideSprite()));
        // The key is imageType, not type, and fillMethod and fillAmount are stored whatever type
        // is chosen.
        i.SetType(Named(j, "imageType", types, i.type(), ctx));
        i.SetFillMethod(Named(j, "fillMethod", methods, i.fillMethod(), ctx));
        i.SetFillAmount(j.value("fillAmount", i.fillAmount()));
        i.SetFillCenter(j.value("fillCenter", i.fillCenter()));
        // This setter is called only when the field is there, unlike those above, which are called
        // with the current value when it is missing.
        if (Has(j, "pixelsPerUnitMultiplier"))
            i.SetPixelsPerUnitMultiplier(j.value("pixelsPerUnitMultiplier", i.pixelsPerUnitMultiplier()));
    });
    r.Register<Text>("Text",
                     [](Text& t, const json& j, TemplateContext& ctx) { ReadLabel(t, j, ctx); });
    r.Register<RichText>("RichText", [](RichText& t, const json& j, TemplateContext& ctx) {
        ReadLabel(t, j, ctx);
        // A missing list leaves the sprites alone, while an empty one clears them. Entries that
        // are not strings are left out and the rest close up: ["a", 3, "b"] becomes "a", "b", with
        // "b" at index 1.
        if (Has(j, "sprites") && j["sprites"].is_array()) {
            std::vector<std::string> names;
            for (auto& s : j["sprites"])
                if (s.is_string()) names.push_back(s.get<std::string>());
            t.SetSprites(std::move(names));
        }
    });

    r.Register<Button>("Button", [](Button& b, const json& j, TemplateContext& ctx) {
        // A button has no template fields beyond those of a Selectable.
        ReadSelectable(b, j, ctx);
    });
    r.Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, const json& j, TemplateContext&) {
        g.SetAllowSwitchOff(j.value("allowSwitchOff", g.allowSwitchOff()));
    });
    r.Register<Toggle>("Toggle", [](Toggle& t, const json& j, TemplateContext& ctx) {
        ReadSelectable(t, j, ctx);
        // The value goes in first and silently, so SetGraphic then shows or hides the check-mark
        // for the loaded state. A new toggle starts on, so leaving out isOn means on.
        t.SetIsOnWithoutNotify(j.value("isOn", t.isOn()));
        if (Graphic* g = TemplateRef<Graphic>(j, "graphic", ctx)) t.SetGraphic(g);
        // Joining comes last because SetGroup acts on the value. If two toggles of one group are
        // both loaded as on, the second to join turns the first off, without handlers.
        if (ToggleGroup* g = TemplateRef<ToggleGroup>(j, "group", ctx)) t.SetGroup(g);
    });
    r.Register<Slider>("Slider", [](Slider& s, const json& j, TemplateContext& ctx) {
        static const std::map<std::string, Slider::Direction> directions{
            {"LeftToRight", Slider::Direction::LeftToRight},
            {"RightToLeft", Slider::Direction::RightToLeft},
            {"BottomToTop", Slider::Direction::BottomToTop},
            {"TopToBottom", Slider::Direction::TopToBottom}};
        ReadSelectable(s, j, ctx);
        // The range must be in place before the value is read at the end. On a new slider, whose
        // range is 0..1, a value of 40 set before a maximum of 100 would be clamped to 1.
        s.SetMinValue(j.value("minValue", s.minValue()));
        s.SetMaxValue(j.value("maxValue", s.maxValue()));
        s.SetWholeNumbers(j.value("wholeNumbers", s.wholeNumbers()));
        s.SetDirection(Named(j, "direction", directions, s.direction(), ctx));
        // Each rectangle is lined up as it is attached, using the direction already read.
        if (RectTransform* f = TemplateRef<RectTransform>(j, "fillRect", ctx)) s.SetFillRect(f);
        if (RectTransform* h = TemplateRef<RectTransform>(j, "handleRect", ctx)) s.SetHandleRect(h);
        // By now the default is the value as fitted by the range and whole-number setters, so an
        // absent field keeps that. Loading the value itself runs no handlers.
        s.SetValueWithoutNotify(j.value("value", s.value()));
    });
    r.Register<ScrollRect>("ScrollRect", [](ScrollRect& s, const json& j, TemplateContext& ctx) {
        static const std::map<std::string, ScrollRect::MovementType> movements{
            {"clamped", ScrollRect::MovementType::Clamped},
            {"unrestricted", ScrollRect::MovementType::Unrestricted}};
        // The setters in this reader only store what they are given, so loading does not move the
        // content. With no viewport, the scroll view's own rectangle serves.
        if (RectTransform* c = TemplateRef<RectTransform>(j, "content", ctx)) s.SetContent(c);
        if (RectTransform* v = TemplateRef<RectTransform>(j, "viewport", ctx)) s.SetViewport(v);
        s.SetHorizontal(j.value("horizontal", s.horizontal()));
        s.SetVertical(j.value("vertical", s.vertical()));
        s.SetMovementType(Named(j, "movementType", movements, s.movementType(), ctx));
    });
    r.Register<InputField>("InputField", [](InputField& f, const json& j, TemplateContext& ctx) {
        using CT = InputField::ContentType;
        static const std::map<std::string, CT> types{{"Standard", CT::Standard},
                                                     {"IntegerNumber", CT::IntegerNumber},
                                                     {"DecimalNumber", CT::DecimalNumber},
                                                     {"Alphanumeric", CT::Alphanumeric},
                                                     {"EmailAddress", CT::EmailAddress},
                                                     {"Password", CT::Password},
                                                     {"Pin", CT::Pin}};
        ReadSelectable(f, j, ctx);
        f.SetContentType(Named(j, "contentType", types, f.contentType(), ctx));
        f.SetCharacterLimit(j.value("characterLimit", f.characterLimit()));
        // Asks for a Label, the common base, so either a Text or a RichText will do.
        if (Label* l = TemplateRef<Label>(j, "textComponent", ctx)) f.SetTextComponent(l);
        if (Graphic* p = TemplateRef<Graphic>(j, "placeholder", ctx)) f.SetPlaceholder(p);
        // Set after the content type, limit, label and placeholder, so that the field is
        // configured when its text arrives, and without notifying handlers.
        f.SetTextWithoutNotify(j.value("text", f.text()));
    });

    r.Register<Animator>(
        "Animator", [](Animator& a, const json& j, TemplateContext& ctx) { ReadClips(a, j, ctx); });
    r.Register<ParticleSystem>(
        "ParticleSystem", [](ParticleSystem& p, const json& j, TemplateContext&) {
            // Colour and sorting go through setters, while most settings here are public fields
            // written directly.
            p.SetColor(fields::Colour(j, "color", p.color()));
            p.sprite = j.value("sprite", p.sprite);
            p.burstCount = j.value("burstCount", p.burstCount);
            p.emissionRate = j.value("emissionRate", p.emissionRate);
            p.duration = j.value("duration", p.duration);
            p.loop = j.value("loop", p.loop);
            p.startLifetime = j.value("startLifetime", p.startLifetime);
            p.startSpeed = j.value("startSpeed", p.startSpeed);
            p.speedSpread = j.value("speedSpread", p.speedSpread);
            p.startSize = j.value("startSize", p.startSize);
            p.gravity = j.value("gravity", p.gravity);
            p.spreadAngle = j.value("spreadAngle", p.spreadAngle);
            p.direction = j.value("direction", p.direction);
            p.playOnAwake = j.value("playOnAwake", p.playOnAwake);
            p.unscaledTime = j.value("unscaledTime", p.unscaledTime);
            p.seed = j.value("seed", p.seed);
            // An absent or null sortingLayer leaves the current layer untouched.
            if (Has(j, "sortingLayer"))
                p.SetSortingLayerName(j.value("sortingLayer", std::string("Default")));
            p.SetSortingOrder(j.value("sortingOrder", p.sortingOrder()));
        });
}

}  // namespace platform::ui
