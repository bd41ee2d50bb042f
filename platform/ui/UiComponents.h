#pragma once
// Names the user interface's component types for templates. The app calls it at
// start-up and tests in their fixtures (registering again replaces).
//
// Type names and fields (references are {"ref": "path"} or "path", with
// "component" for a component; colours [r, g, b, a] or "#RRGGBB[AA]"):
//   RectTransform  anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition,
//                  offsetMin, offsetMax, localScale, localEulerAngles
//   Canvas         renderMode ("overlay" | "camera"), worldCamera (ref to a Camera),
//                  planeDistance, sortingOrder, overrideSorting,
//                  referenceResolution, matchWidthOrHeight
//   CanvasGroup    alpha, interactable, blocksRaycasts, ignoreParentGroups
//   RectMask2D     -
//   Image          sprite, overrideSprite, color, raycastTarget,
//                  imageType ("simple" | "sliced" | "tiled" | "filled"),
//                  fillMethod ("horizontal" | "vertical" | "radial"), fillAmount,
//                  fillCenter, pixelsPerUnitMultiplier
//   Text, RichText text or term (a localisation key), fontSize, color,
//                  alignment ("UpperLeft" … "LowerRight"), bold, wrap,
//                  raycastTarget; RichText also sprites (names for <sprite=N>)
//   Button         interactable, targetGraphic (ref)
//   Toggle         isOn, interactable, targetGraphic, graphic (ref), group (ref)
//   ToggleGroup    allowSwitchOff
//   Slider         minValue, maxValue, wholeNumbers, value, direction
//                  ("LeftToRight" | "RightToLeft" | "BottomToTop" | "TopToBottom"),
//                  fillRect, handleRect (refs), interactable, targetGraphic
//   ScrollRect     content, viewport (refs), horizontal, vertical,
//                  movementType ("clamped" | "unrestricted")
//   InputField     text, characterLimit, contentType ("Standard" |
//                  "IntegerNumber" | "DecimalNumber" | "Alphanumeric" |
//                  "EmailAddress" | "Password" | "Pin"), textComponent,
//                  placeholder (refs), interactable, targetGraphic
//   Animator       entry (a clip name), clips {name: clip} (AnimationClip.h),
//                  triggers {trigger: clip}, speed, unscaledTime
//   ParticleSystem sprite, color, burstCount, emissionRate, duration, loop,
//                  startLifetime, startSpeed, speedSpread, startSize, gravity,
//                  spreadAngle, direction, playOnAwake, unscaledTime, seed,
//                  sortingLayer, sortingOrder

#include <string>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace platform::ui {

void RegisterUiComponents(ComponentRegistry& registry = ComponentRegistry::Global());

// For readers: the component a field refers to ({"ref": path, "component": type},
// or a path whose object has a T); none when the field is absent, and a logged
// error when it names nothing of that kind.
template <class T>
T* TemplateRef(const nlohmann::json& j, const char* key, TemplateContext& ctx) {
    if (!j.is_object() || !j.contains(key) || j[key].is_null()) return nullptr;
    const nlohmann::json& r = j[key];
    T* found = nullptr;
    if (r.is_object() && r.contains("component")) {
        found = dynamic_cast<T*>(ctx.Component(r));
    } else if (GameObject* o = ctx.Object(r)) {
        if constexpr (std::is_same_v<T, GameObject>)
            found = o;
        else
            found = o->GetComponent<T>();
    }
    if (!found)
        Log::Error("Template " + ctx.templateName() + ": " + key + " " + r.dump() +
                   " is not of the right kind");
    return found;
}

}  // namespace platform::ui
