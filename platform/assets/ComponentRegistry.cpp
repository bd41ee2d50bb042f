/*
 * Turns the JSON of templates into settings on live components. The registry maps a type name to
 * functions that add, fetch and read a component; its readers take plain values through the field
 * helpers and references through a TemplateContext. The template builder adds components by name
 * first and calls Read once the whole tree stands, so a reference may lead to a node listed later.
 * Where a key is missing, the scene's readers keep the component's present value, which lets
 * several entries be applied to one component in turn.
 */
#include "platform/assets/ComponentRegistry.h"

#include <cstdlib>

#include "platform/assets/AssetStore.h"
#include "platform/assets/Templates.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/ObjectPool.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Transform.h"

namespace platform {

// --- fields

namespace fields {
namespace {
// A key holding null counts as missing, and so does a key looked up in a value that is not an
// object, so callers need one test before they use the fallback.
const nlohmann::json* Find(const nlohmann::json& j, std::string_view key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(std::string(key));
    return it == j.end() || it->is_null() ? nullptr : &*it;
}
// Falls back one number at a time, so a short vector is still used: [5] read over a fallback of
// (1, 2, 3) gives (5, 2, 3). A bare number is neither form and gives the fallback.
float Num(const nlohmann::json& j, std::size_t i, const char* name, float fallback) {
    if (j.is_array()) return i < j.size() && j[i].is_number() ? j[i].get<float>() : fallback;
    if (j.is_object()) {
        auto it = j.find(name);
        return it != j.end() && it->is_number() ? it->get<float>() : fallback;
    }
    return fallback;
}
}  // namespace

Vector3 Vec3(const nlohmann::json& j, std::string_view key, Vector3 fallback) {
    const auto* v = Find(j, key);
    if (!v) return fallback;
    return {Num(*v, 0, "x", fallback.x), Num(*v, 1, "y", fallback.y), Num(*v, 2, "z", fallback.z)};
}

Vector2 Vec2(const nlohmann::json& j, std::string_view key, Vector2 fallback) {
    const auto* v = Find(j, key);
    if (!v) return fallback;
    return {Num(*v, 0, "x", fallback.x), Num(*v, 1, "y", fallback.y)};
}

Color Colour(const nlohmann::json& j, std::string_view key, Color fallback) {
    const auto* v = Find(j, key);
    if (!v) return fallback;
    if (v->is_string()) {
        std::string s = v->get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8) return fallback;
        char* end = nullptr;
        unsigned long bits = std::strtoul(s.c_str(), &end, 16);
        // strtoul stops at the first character that is not a hex digit, so anything left over
        // means the string is not a colour.
        if (*end) return fallback;
        // Six digits are moved up to make room for full alpha: "#FF8000" becomes 0xFF8000FF, which
        // unpacks to red 1, green 128/255, blue 0 and alpha 1.
        if (s.size() == 6) bits = (bits << 8) | 0xff;
        return {((bits >> 24) & 0xff) / 255.0f, ((bits >> 16) & 0xff) / 255.0f, ((bits >> 8) & 0xff) / 255.0f,
                (bits & 0xff) / 255.0f};
    }
    return {Num(*v, 0, "r", fallback.r), Num(*v, 1, "g", fallback.g), Num(*v, 2, "b", fallback.b),
            Num(*v, 3, "a", fallback.a)};
}

Rect RectOf(const nlohmann::json& j, std::string_view key, Rect fallback) {
    const auto* v = Find(j, key);
    if (!v) return fallback;
    return {Num(*v, 0, "x", fallback.x), Num(*v, 1, "y", fallback.y), Num(*v, 2, "width", fallback.width),
            Num(*v, 3, "height", fallback.height)};
}
}  // namespace fields

// --- references

namespace {
// The path of a reference, or none when it is not one.
const std::string* RefPath(const nlohmann::json& ref) {
    // The pointer leads into the JSON value itself, so it is good only while `ref` lives.
    if (ref.is_string()) return ref.get_ptr<const std::string*>();
    if (!ref.is_object()) return nullptr;
    auto it = ref.find("ref");
    return it != ref.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

GameObject* FindPath(GameObject& from, const std::string& path) {
    if (path.empty() || path == ".") return &from;
    return from.Find(path);
}
}  // namespace

GameObject* TemplateContext::Object(const nlohmann::json& ref) const {
    const std::string* path = RefPath(ref);
    if (!path) {
        Log::Error("Template " + templateName_ + ": a reference is a path or {\"ref\": path}, got " + ref.dump());
        return nullptr;
    }
    GameObject* found = nullptr;
    if (!copying_) {
        found = FindPath(root_, *path);
    } else if (*path == copiedPath_) {
        found = &root_;
    } else if (copiedPath_.empty() || path->starts_with(copiedPath_ + "/")) {
        // The slash in the test keeps "Panel/Row2" from passing as a node below "Panel/Row". The
        // copied prefix is then cut off: with "Panel/Row" copied, "Panel/Row/Icon" becomes "Icon"
        // under the copy's root. When the template's root was copied the prefix is empty and the
        // path is used whole.
        found = FindPath(root_, copiedPath_.empty() ? *path : path->substr(copiedPath_.size() + 1));
    } else if (GameObject* original = original_.get()) {
        // A node outside the copied branch was not duplicated, so the reference leads to the one
        // in the live instance.
        found = FindPath(*original, *path);
    } else {
        Log::Error("Template " + templateName_ + ": " + *path + " lies outside the copy, in an instance that is gone");
        return nullptr;
    }
    if (!found) Log::Error("Template " + templateName_ + ": no node at " + *path);
    return found;
}

Component* TemplateContext::Component(const nlohmann::json& ref) const {
    GameObject* o = Object(ref);
    if (!o) return nullptr;
    auto it = ref.is_object() ? ref.find("component") : ref.end();
    // A plain string can name a node but not a component, so it ends here with an error even when
    // its node exists.
    if (!ref.is_object() || it == ref.end() || !it->is_string()) {
        Log::Error("Template " + templateName_ + ": a component reference needs \"component\": " + ref.dump());
        return nullptr;
    }
    ::platform::Component* c = registry_.Get(*o, it->get<std::string>());
    if (!c) Log::Error("Template " + templateName_ + ": no " + it->get<std::string>() + " at " + *RefPath(ref));
    return c;
}

Object* TemplateContext::Any(const nlohmann::json& ref) const {
    if (ref.is_object() && ref.contains("component")) return Component(ref);
    return Object(ref);
}

// --- registry

Component* ComponentRegistry::Add(GameObject& object, std::string_view typeName) const {
    auto it = entries_.find(typeName);
    return it == entries_.end() ? nullptr : it->second.add(object);
}

Component* ComponentRegistry::Get(const GameObject& object, std::string_view typeName) const {
    auto it = entries_.find(typeName);
    return it == entries_.end() ? nullptr : it->second.get(object);
}

bool ComponentRegistry::Read(::platform::Component& c, std::string_view typeName, const nlohmann::json& j,
                             TemplateContext& ctx) const {
    auto it = entries_.find(typeName);
    if (it == entries_.end()) return false;
    // A type registered without a reader is still known, so the answer is true and its JSON is
    // left unread.
    if (it->second.read) it->second.read(c, j, ctx);
    return true;
}

std::string ComponentRegistry::NameOf(const ::platform::Component& c) const {
    // typeid gives the object's dynamic type, so a class derived from a registered one is not
    // found under its base's name.
    auto it = names_.find(std::type_index(typeid(c)));
    return it == names_.end() ? std::string() : it->second;
}

namespace {

// The fields helpers fall back quietly on a value of the wrong kind, while j.value throws;
// Builder::ReadAll catches that, and the fields set before the throw stay set.
void RegisterSceneTypes(ComponentRegistry& r) {
    r.Register<Transform>("Transform", [](Transform& t, const nlohmann::json& j, TemplateContext&) {
        t.SetLocalPosition(fields::Vec3(j, "localPosition", t.localPosition()));
        t.SetLocalEulerAngles(fields::Vec3(j, "localEulerAngles", t.localEulerAngles()));
        t.SetLocalScale(fields::Vec3(j, "localScale", t.localScale()));
    });
    // Must follow Register, since SetAdder does nothing for a name that is not yet known.
    r.SetAdder<Transform>("Transform", [](GameObject& o) { return &Transform::Of(o); });
    r.Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& s, const nlohmann::json& j, TemplateContext&) {
        s.SetSprite(j.value("sprite", s.sprite()));
        s.SetColor(fields::Colour(j, "color", s.color()));
        // Without the key the layer is left alone, so an override keeps the one the placed
        // template set.
        if (j.contains("sortingLayer")) s.SetSortingLayerName(j.value("sortingLayer", std::string("Default")));
        s.SetSortingOrder(j.value("sortingOrder", s.sortingOrder()));
        s.SetSize(fields::Vec2(j, "size", s.size()));
        s.SetFlipX(j.value("flipX", s.flipX()));
        s.SetFlipY(j.value("flipY", s.flipY()));
    });
    r.Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& c, const nlohmann::json& j, TemplateContext&) {
        c.SetSize(fields::Vec2(j, "size", c.size()));
        c.SetOffset(fields::Vec2(j, "offset", c.offset()));
        c.SetIsTrigger(j.value("isTrigger", c.isTrigger()));
    });
    r.Register<Camera>("Camera", [](Camera& c, const nlohmann::json& j, TemplateContext&) {
        c.SetOrthographicSize(j.value("orthographicSize", c.orthographicSize()));
        c.SetViewport(fields::RectOf(j, "viewport", c.viewport()));
        c.SetDepth(j.value("depth", c.depth()));
        c.SetBackgroundColor(fields::Colour(j, "backgroundColor", c.backgroundColor()));
    });
    r.Register<ObjectPool>("ObjectPool", [](ObjectPool& pool, const nlohmann::json& j, TemplateContext& ctx) {
        if (j.contains("poolName")) pool.SetPoolName(j.value("poolName", std::string()));
        auto prefabs = j.find("prefabs");
        if (prefabs == j.end() || !prefabs->is_array()) return;
        for (auto& p : *prefabs) {
            // A plain string serves as both name and address, with no preload. An object can
            // separate them, as in {"name": "Coin", "template": "GoldCoin", "preload": 5}; without
            // "template" the name is the address.
            std::string name = p.is_string() ? p.get<std::string>() : p.value("name", std::string());
            std::string address = p.is_object() ? p.value("template", name) : name;
            int preload = p.is_object() ? p.value("preload", 0) : 0;
            if (name.empty()) continue;
            auto handle = AssetStore::Of(ctx.root().engine()).LoadByPath<Template>(address);
            if (!handle.Result()) {
                Log::Error("ObjectPool " + pool.poolName() + ": template " + address + " did not load");
                continue;
            }
            pool.AddPrefab(name, [handle](GameObject& parent) { return Templates::Instantiate(handle, &parent); },
                           preload);
        }
    });
}

}  // namespace

ComponentRegistry& ComponentRegistry::Global() {
    // Built once on first use, and the language makes concurrent first calls wait. The registry is
    // never deleted, so it stays usable while other statics are destroyed at exit.
    static ComponentRegistry* registry = [] {
        auto* r = new ComponentRegistry();
        RegisterSceneTypes(*r);
        return r;
    }();
    return *registry;
}

}  // namespace platform
