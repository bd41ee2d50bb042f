/*
 * Builds trees of game objects from template JSON in two passes, under a root kept inactive until
 * the end. Builder::Node walks the JSON, makes the children and components and queues each
 * component's entry; ReadAll then applies the queued fields, once the nodes that references may
 * name exist. Built objects carry a TemplateOrigin with their document, node, path and scope, and
 * Copy starts from it to build the same branch again. The Instantiate overloads all end in the one
 * that takes a shared document.
 */
#include "platform/assets/Templates.h"

#include <optional>
#include <vector>

#include "platform/assets/AssetStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

using nlohmann::json;

// Deep enough for any real layout; stops a template that places itself.
constexpr int kMaxNesting = 16;

// Where a node's object sits among the paths of its template.
struct Place {
    GameObject* scope;                  // the object paths start from
    const std::string* parentPath;      // none: the object is its scope's root
    const std::string* fixedPath;       // a copy keeps the original's path
};

std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

class Builder {
public:
    Builder(Engine& engine, const ComponentRegistry& registry) : engine_(engine), registry_(registry) {}

    // Contexts are held by pointer so that queued reads can keep their addresses while this list
    // grows.
    TemplateContext& NewContext(std::unique_ptr<TemplateContext> ctx) {
        contexts_.push_back(std::move(ctx));
        return *contexts_.back();
    }

    // Builds `node` of `doc` onto `object` and gives the active flag it asks for.
    // A node that places another template takes that template's content first,
    // then its own keys as overrides.
    bool Node(const std::shared_ptr<const Template>& doc, const json& node, GameObject& object,
              TemplateContext& ctx, Place place, bool mark = true) {
        const std::string& docName = doc->address();
        if (!node.is_object()) {
            Log::Error("Template " + docName + ": a node must be an object, under " + object.name());
            return true;
        }
        TemplateOrigin* origin = nullptr;
        if (mark) {
            origin = object.AddComponent<TemplateOrigin>();
            // origin->node points into the document's JSON, so the origin keeps the document alive
            // along with it.
            origin->document = doc;
            origin->node = &node;
            origin->scope = place.scope;
        }
        bool active = true;
        bool placed = false;
        if (auto it = node.find("template"); it != node.end()) {
            if (auto nested = Nested(docName, *it, origin)) {
                // The placed template gets a context and a scope of its own, starting at this
                // object, so its paths work the same wherever it is placed. Its root node shares
                // this object, which already has an origin, hence `mark` is false.
                auto& nestedCtx = NewContext(std::make_unique<TemplateContext>(object, registry_, nested->address()));
                ++depth_;
                active = Node(nested, nested->root(), object, nestedCtx, Place{&object, nullptr, nullptr}, false);
                --depth_;
                placed = true;
            }
        }
        // These keys are read after the placed template's so that they win; where one is missing,
        // the placed template's name, active flag, tag or layer stands.
        if (auto it = node.find("name"); it != node.end() && it->is_string()) object.SetName(it->get<std::string>());
        if (auto it = node.find("active"); it != node.end() && it->is_boolean()) active = it->get<bool>();
        if (auto it = node.find("tag"); it != node.end() && it->is_string()) object.SetTag(it->get<std::string>());
        if (auto it = node.find("layer"); it != node.end() && it->is_number_integer()) object.SetLayer(it->get<int>());

        // Made only now because it uses the name settled above. The scope's root has the path "",
        // its child Panel has "Panel", and a Button in that has "Panel/Button". A copy's top node
        // keeps the path it was copied from.
        std::string path = place.fixedPath    ? *place.fixedPath
                           : place.parentPath ? JoinPath(*place.parentPath, object.name())
                                              : std::string();
        if (origin) origin->path = path;

        if (auto it = node.find("components"); it != node.end()) {
            if (!it->is_array())
                Log::Error("Template " + docName + ": \"components\" of " + object.name() + " must be a list");
            else
                for (auto& entry : *it) AddComponentEntry(docName, entry, object, ctx, placed);
        }
        // These children are added after those of the placed template and are not matched by name,
        // so repeating a child's name makes a second object instead of overriding the first.
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                Log::Error("Template " + docName + ": \"children\" of " + object.name() + " must be a list");
            } else {
                for (auto& childNode : *it) {
                    GameObject* child = object.CreateChild("GameObject");
                    bool childActive = Node(doc, childNode, *child, ctx, Place{place.scope, &path, nullptr});
                    child->SetActive(childActive);
                }
            }
        }
        return active;
    }

    // Applies every field read, in the order the components were listed.
    void ReadAll() {
        // The order matters: a placed template's entries were queued before the overrides of the
        // node that placed it, so on a shared component the overrides are written last.
        for (auto& r : reads_) {
            try {
                registry_.Read(*r.component, r.type, *r.entry, *r.ctx);
                if (auto it = r.entry->find("enabled"); it != r.entry->end() && it->is_boolean())
                    r.component->SetEnabled(it->get<bool>());
            } catch (const std::exception& e) {
                // An entry that throws keeps the fields set before that point and loses its
                // "enabled" key; the other components are still read.
                Log::Error("Template " + r.ctx->templateName() + ": the fields of " + r.type + " on " +
                           r.component->gameObject().name() + " are not valid: " + e.what());
            }
        }
        reads_.clear();
    }

private:
    struct Read {
        ::platform::Component* component;
        std::string type;
        const json* entry;
        // Kept for each entry because a placed template's references start at the object it was
        // placed on, while its overrides use the context of the node that placed it.
        TemplateContext* ctx;
    };

    std::shared_ptr<const Template> Nested(const std::string& docName, const json& address, TemplateOrigin* origin) {
        if (!address.is_string()) {
            Log::Error("Template " + docName + ": \"template\" must be an address, got " + address.dump());
            return nullptr;
        }
        std::string name = address.get<std::string>();
        // Counts templates inside templates, not children. Sixteen levels may be placed and the
        // seventeenth is refused; the object it was meant for is still built from its own keys.
        if (depth_ >= kMaxNesting) {
            Log::Error("Template " + docName + ": templates nest deeper than " + std::to_string(kMaxNesting) +
                       " at " + name + " (does a template place itself?)");
            return nullptr;
        }
        auto handle = AssetStore::Of(engine_).LoadByPath<Template>(name);
        auto nested = handle.Share();
        if (!nested) {
            Log::Error("Template " + docName + ": the template " + name + " it places did not load");
            handle.Release();
            return nullptr;
        }
        // The placed copy holds its template while it lives, so the next copy is not read again.
        if (origin)
            origin->hold = handle;
        else
            handle.Release();
        if (!nested->root().is_object()) {
            Log::Error("Template " + name + " is not a node");
            return nullptr;
        }
        return nested;
    }

    // With `overriding`, an entry of a type the object already has edits that component: a
    // SpriteRenderer entry holding only "color" changes the colour and leaves the sprite the
    // placed template gave. A type the object lacks is added, as on a plain node.
    void AddComponentEntry(const std::string& docName, const json& entry, GameObject& object, TemplateContext& ctx,
                   bool overriding) {
        std::string type;
        if (entry.is_object())
            if (auto it = entry.find("type"); it != entry.end() && it->is_string()) type = it->get<std::string>();
        ::platform::Component* c = overriding ? registry_.Get(object, type) : nullptr;
        if (!c) c = registry_.Add(object, type);
        if (!c) {
            Log::Error("Template " + docName + ": unknown component type \"" + type + "\" on " + object.name());
            return;
        }
        reads_.push_back({c, type, &entry, &ctx});
    }

    Engine& engine_;
    const ComponentRegistry& registry_;
    std::vector<std::unique_ptr<TemplateContext>> contexts_;
    std::vector<Read> reads_;
    int depth_ = 0;
};

std::shared_ptr<const Template> SharedDocument(const Template& t) {
    // A template already owned by a shared_ptr is shared as it stands. For one that is not,
    // weak_from_this is empty and lock gives null, so a new document is made that origins can keep
    // after `t` is gone.
    if (auto shared = std::dynamic_pointer_cast<const Template>(t.weak_from_this().lock())) return shared;
    return std::make_shared<Template>(t.address(), t.root());
}

}  // namespace

TemplateOrigin::~TemplateOrigin() { hold.Release(); }

GameObject* Templates::Instantiate(std::shared_ptr<const Template> doc, GameObject* parent,
                                   const ComponentRegistry& registry) {
    if (!doc) return nullptr;
    if (!doc->root().is_object()) {
        Log::Error("Template " + doc->address() + " is not a node");
        return nullptr;
    }
    Engine& engine = parent ? parent->engine() : Engine::Current();
    GameObject* object = engine.CreateObject(doc->address(), parent);
    // Nothing wakes while the copy is put together.
    object->SetActive(false);
    Builder builder(engine, registry);
    auto& ctx = builder.NewContext(std::make_unique<TemplateContext>(*object, registry, doc->address()));
    bool active = builder.Node(doc, doc->root(), *object, ctx, Place{object, nullptr, nullptr});
    builder.ReadAll();
    object->SetActive(active);
    return object;
}

GameObject* Templates::Instantiate(const Template& t, GameObject* parent, const ComponentRegistry& registry) {
    return Instantiate(SharedDocument(t), parent, registry);
}

GameObject* Templates::Instantiate(const nlohmann::json& root, const std::string& name, GameObject* parent,
                                   const ComponentRegistry& registry) {
    // `name` stands in for an address: it names the object when the JSON has no "name", and it
    // appears in logged errors.
    return Instantiate(std::make_shared<Template>(name, root), parent, registry);
}

GameObject* Templates::Instantiate(const AssetHandle<Template>& handle, GameObject* parent,
                                   const ComponentRegistry& registry) {
    // Hold the document for the length of the copy, even if a callback releases the handle.
    auto t = handle.Share();
    if (!t) {
        Log::Error("Template " + handle.address() + " is not loaded (failed, pending or released)");
        return nullptr;
    }
    return Instantiate(std::shared_ptr<const Template>(t), parent, registry);
}

// Builds again from the template, not from the live components. The name, local transform and
// active flag are taken from the original as it is now; other changes made since it was built,
// such as a new sprite or an added child, are not carried over.
GameObject* Templates::Copy(const GameObject& original, GameObject* parent, const ComponentRegistry& registry) {
    const auto* origin = original.GetComponent<TemplateOrigin>();
    if (!origin || !origin->document || !origin->node) {
        Log::Error("Templates: " + original.name() + " was not made from a template and cannot be copied");
        return nullptr;
    }
    Engine& engine = original.engine();
    GameObject* object = engine.CreateObject(original.name(), parent);
    object->SetActive(false);
    // Keep what the copy is read from alive even if the original goes meanwhile.
    std::shared_ptr<const Template> doc = origin->document;
    const json& node = *origin->node;
    std::string path = origin->path;
    GameObject* scope = origin->scope.get();
    Builder builder(engine, registry);
    // With "Panel/Row" copied, a reference to "Panel/Row/Icon" leads to the copy's icon, and one
    // to "Panel/Title" leads to the title in the original's instance.
    auto& ctx = builder.NewContext(
        std::make_unique<TemplateContext>(*object, registry, doc->address(), path, origin->scope));
    // The fixed path lets the copy be copied in turn, even under another parent or another name.
    // The active flag Node returns is dropped, since the original's present one is used below.
    builder.Node(doc, node, *object, ctx, Place{scope ? scope : object, nullptr, &path});
    builder.ReadAll();
    // Name and transform are set after the build, because Node and ReadAll may just have written
    // the template's own values.
    object->SetName(original.name());
    if (const auto* from = original.GetComponent<Transform>()) {
        Transform& to = Transform::Of(*object);
        to.SetLocalPosition(from->localPosition());
        to.SetLocalRotation(from->localRotation());
        to.SetLocalScale(from->localScale());
    }
    object->SetActive(original.activeSelf());
    return object;
}

}  // namespace platform
