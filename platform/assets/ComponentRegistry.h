#pragma once
// Component types that templates can name. Each layer registers its own types
// (the scene's are registered here already; the user interface, the views and
// the game add theirs at start-up):
//
//   ComponentRegistry::Global().Register<MyView>("MyView",
//       [](MyView& v, const nlohmann::json& fields, TemplateContext& ctx) {
//           v.speed = fields.value("speed", 1.0f);
//           v.target = ctx.Object(fields.at("target"));  // a node of the same template
//       });
//
// A reader gets the component's own JSON object (its "type" and "enabled" keys
// included) after every node and component of the instance exists, so
// references resolve into the new copy.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Color.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vector3.h"

namespace platform {

class ComponentRegistry;

// Resolves references inside one instance being made. A reference is a path
// from the template's root node ("" is the root, "Panel/Button_Close" a node
// below it), written as the path itself or as {"ref": path}; {"ref": path,
// "component": "TypeName"} is that node's component of that type.
class TemplateContext {
public:
    TemplateContext(GameObject& root, const ComponentRegistry& registry, std::string templateName)
        : root_(root), registry_(registry), templateName_(std::move(templateName)) {}
    // For a copy of the node at `copiedPath` of a live instance whose root is
    // `original`: paths at or below that node lead into the copy (`root`), every
    // other path into the original instance.
    TemplateContext(GameObject& root, const ComponentRegistry& registry, std::string templateName,
                    std::string copiedPath, Handle<GameObject> original)
        : root_(root),
          registry_(registry),
          templateName_(std::move(templateName)),
          copying_(true),
          copiedPath_(std::move(copiedPath)),
          original_(std::move(original)) {}

    GameObject& root() const { return root_; }
    // The node; none (with an error logged) when the path is not in the instance.
    GameObject* Object(const nlohmann::json& ref) const;
    // The component named by the reference; none (logged) when absent.
    ::platform::Component* Component(const nlohmann::json& ref) const;
    template <class T>
    T* Component(const nlohmann::json& ref) const {
        return dynamic_cast<T*>(Component(ref));
    }
    // A node or a component, as the reference says.
    ::platform::Object* Any(const nlohmann::json& ref) const;
    const std::string& templateName() const { return templateName_; }
    const ComponentRegistry& registry() const { return registry_; }

private:
    GameObject& root_;
    const ComponentRegistry& registry_;
    std::string templateName_;
    bool copying_ = false;
    std::string copiedPath_;
    Handle<GameObject> original_;
};

// Field readers with defaults for the engine's value types. Vectors are
// [x, y, z] (or {"x":..}); colours [r, g, b, a] in 0..1 or "#RRGGBB[AA]".
namespace fields {
Vector3 Vec3(const nlohmann::json& j, std::string_view key, Vector3 fallback);
Vector2 Vec2(const nlohmann::json& j, std::string_view key, Vector2 fallback);
Color Colour(const nlohmann::json& j, std::string_view key, Color fallback);
Rect RectOf(const nlohmann::json& j, std::string_view key, Rect fallback);
// A field that names one of a few values; the fallback (and a logged error naming
// the template) when it is absent, not a name, or not one of them.
template <class E>
E Named(const nlohmann::json& j, const char* key, const std::map<std::string, E>& names, E fallback,
        TemplateContext& ctx);
}  // namespace fields

template <class E>
E fields::Named(const nlohmann::json& j, const char* key, const std::map<std::string, E>& names, E fallback,
                TemplateContext& ctx) {
    if (!j.is_object() || !j.contains(key) || j[key].is_null()) return fallback;
    if (!j[key].is_string()) {
        Log::Error("Template " + ctx.templateName() + ": " + key + " must be a name");
        return fallback;
    }
    auto it = names.find(j[key].template get<std::string>());
    if (it == names.end()) {
        Log::Error("Template " + ctx.templateName() + ": unknown " + key + " \"" + j[key].template get<std::string>() +
                   "\"");
        return fallback;
    }
    return it->second;
}

class ComponentRegistry {
public:
    template <class T>
    using Reader = std::function<void(T&, const nlohmann::json&, TemplateContext&)>;

    // The process's registry, with the scene's types in it.
    static ComponentRegistry& Global();

    // Names T for templates. `read` may be empty (a component without fields).
    template <class T>
    void Register(std::string typeName, Reader<T> read = nullptr) {
        static_assert(std::is_base_of_v<::platform::Component, T>);
        Entry e;
        e.add = [](GameObject& o) -> ::platform::Component* { return o.AddComponent<T>(); };
        e.get = [](const GameObject& o) -> ::platform::Component* { return o.GetComponent<T>(); };
        if (read)
            e.read = [read](::platform::Component& c, const nlohmann::json& j, TemplateContext& ctx) {
                read(static_cast<T&>(c), j, ctx);
            };
        names_[std::type_index(typeid(T))] = typeName;
        entries_[std::move(typeName)] = std::move(e);
    }
    // For a type every object has on demand (a transform): `add` gives the
    // object's one, making it when missing, both for a template that lists the
    // type and for a reference to it.
    template <class T>
    void SetAdder(const std::string& typeName, std::function<T*(GameObject&)> add) {
        auto it = entries_.find(typeName);
        if (it == entries_.end()) return;
        it->second.add = [add](GameObject& o) -> ::platform::Component* { return add(o); };
        it->second.get = [add](const GameObject& o) -> ::platform::Component* {
            return add(const_cast<GameObject&>(o));
        };
    }

    bool Has(std::string_view typeName) const { return entries_.find(std::string(typeName)) != entries_.end(); }
    // Adds a component of the named type; none for an unknown name.
    ::platform::Component* Add(GameObject& object, std::string_view typeName) const;
    // The object's component of the named type; none when absent or unknown.
    ::platform::Component* Get(const GameObject& object, std::string_view typeName) const;
    // Applies the fields; false for an unknown name.
    bool Read(::platform::Component& c, std::string_view typeName, const nlohmann::json& j,
              TemplateContext& ctx) const;
    // The name the component's exact type was registered under; empty if none.
    std::string NameOf(const ::platform::Component& c) const;

private:
    struct Entry {
        std::function<::platform::Component*(GameObject&)> add;
        std::function<::platform::Component*(const GameObject&)> get;
        std::function<void(::platform::Component&, const nlohmann::json&, TemplateContext&)> read;
    };
    std::map<std::string, Entry, std::less<>> entries_;
    std::unordered_map<std::type_index, std::string> names_;
};

}  // namespace platform
