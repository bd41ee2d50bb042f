#pragma once
// Lists, by name, the objects and components of a template that its code needs,
// so a view asks for "Button_Close" instead of searching its hierarchy.
//
// A name is the kind of the bound object, an underscore, then the object's own
// name: "Button_", "TMP_", "Text_", "Image_"/"Img_", "GameObj_", "RecTrans_",
// "Animator_", "Toggle_", "InputField_", "ParticleSystem_", or a component's
// class name ("ComboShow_Combo"). The template lists the items:
//   {"type": "PrefabBinder", "items": [
//       {"name": "Button_Close", "obj": {"ref": "Panel/Button_Close", "component": "Button"}},
//       {"name": "GameObj_Panel", "obj": "Panel"}]}
//
// The Set... helpers work with any widget type of the user interface layer: a
// button has `onClick.AddListener(handler)`, a plain text label `SetText(text)`,
// a toggle `onValueChanged.AddListener(handler taking bool)`.

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace framework {

class PrefabBinder : public platform::Component {
public:
    struct Item {
        std::string name;
        platform::Handle<platform::Object> obj;  // a component or a scene object
        bool select = true;                     // kept from the template; unread
    };

    // As listed in the template; emptied by Init.
    std::vector<Item> items;

    // Names the binder for templates ("PrefabBinder").
    static void Register(platform::ComponentRegistry& registry = platform::ComponentRegistry::Global());

    // Moves the items into the lookup, in list order; call once before any lookup.
    // A name listed twice keeps its first object and logs a warning.
    void Init();

    // The object bound under the name; none for an empty or absent name, or an
    // object that is gone.
    platform::Object* GetObj(std::string_view name) const;
    // As GetObj, as a T; none when absent. An object of another kind logs
    // "PrefabBinder GetObj name = " + name and gives none.
    template <class T>
    T* GetObj(std::string_view name) const {
        platform::Object* o = GetObj(name);
        if (!o) return nullptr;
        T* t = dynamic_cast<T*>(o);
        if (!t) platform::Log::Error("PrefabBinder GetObj name = " + std::string(name));
        return t;
    }

    // Adds the handler to the button's clicks (handlers add up, never replace).
    template <class Button, class Handler>
    Button* SetButton(std::string_view name, Handler&& onClick) const {
        Button* b = GetObj<Button>(name);
        if (!b) {
            platform::Log::Error("PrefabSlot SetButton Error, obj is null: " + std::string(name));
            return nullptr;
        }
        b->onClick.AddListener(std::forward<Handler>(onClick));
        return b;
    }
    template <class Text>
    Text* SetText(std::string_view name, const std::string& text) const {
        Text* t = GetObj<Text>(name);
        if (!t) {
            platform::Log::Error("PrefabSlot SetText Error, obj is null: " + std::string(name));
            return nullptr;
        }
        t->SetText(text);
        return t;
    }
    template <class Toggle, class Handler>
    Toggle* SetToggle(std::string_view name, Handler&& onValueChanged) const {
        Toggle* t = GetObj<Toggle>(name);
        if (!t) {
            platform::Log::Error("PrefabSlot SetToggle Error, obj is null: " + std::string(name));
            return nullptr;
        }
        t->onValueChanged.AddListener(std::forward<Handler>(onValueChanged));
        return t;
    }

    bool initialised() const { return initialised_; }

private:
    std::unordered_map<std::string, platform::Handle<platform::Object>> itemsByName_;
    bool initialised_ = false;
};

}  // namespace framework
