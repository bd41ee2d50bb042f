#pragma once
// Making scene objects from templates: JSON documents of named nodes with
// components and their fields (the format is in platform/assets/README.md).
//
// Each instance is a copy of its own: it owns its objects and components, and
// references inside the template point into it. A node may place another
// template ({"template": "Piece"}) and override its fields. Components wake
// (Awake, OnEnable) after every field of the instance is set, and only if the
// instance ends up active in the hierarchy.
//
// Bad content never stops an instance: an unknown component type, a field of
// the wrong kind or a missing nested template is logged with the template's
// name, and the rest is built.

#include <memory>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

// Carried by every object made from a template: where it came from, so a live
// object can be copied (Templates::Copy). Not for game code.
class TemplateOrigin : public Component {
public:
    ~TemplateOrigin() override;
    std::shared_ptr<const Template> document;  // keeps `node` alive
    const nlohmann::json* node = nullptr;      // this object's node in `document`
    Handle<GameObject> scope;                  // the object paths of this node start from
    std::string path;                          // this object's path from `scope`
    AssetHandle<Template> hold;                // a placed template, held while this lives
};

struct Templates {
    // Under `parent` (a root object when none), with the template's local pose.
    // None, with an error logged, when the document is not a node.
    static GameObject* Instantiate(const Template& t, GameObject* parent = nullptr,
                                   const ComponentRegistry& registry = ComponentRegistry::Global());
    static GameObject* Instantiate(std::shared_ptr<const Template> t, GameObject* parent = nullptr,
                                   const ComponentRegistry& registry = ComponentRegistry::Global());
    // A document given in code; `name` names it in messages and is the root's default name.
    static GameObject* Instantiate(const nlohmann::json& root, const std::string& name, GameObject* parent,
                                   const ComponentRegistry& registry = ComponentRegistry::Global());
    // None, with an error logged, when the handle does not serve (failed, pending or released).
    static GameObject* Instantiate(const AssetHandle<Template>& handle, GameObject* parent = nullptr,
                                   const ComponentRegistry& registry = ComponentRegistry::Global());

    // A new copy of a live object that was made from a template, under `parent`
    // (a root object when none): its node is built again from the template, with
    // the original's name, active flag and local pose. References to nodes inside
    // the copied node lead into the copy; references to the rest of the template
    // lead to the original's instance, as it stands. State set at run time on the
    // original's components is not copied. None, with an error logged, for an
    // object no template made.
    static GameObject* Copy(const GameObject& original, GameObject* parent = nullptr,
                            const ComponentRegistry& registry = ComponentRegistry::Global());
};

}  // namespace platform
