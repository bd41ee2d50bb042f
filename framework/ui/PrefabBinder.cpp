/*
 * Reads a template's list of named objects and turns it into a lookup by name. The template reader
 * only fills items; GetObj finds nothing until Init has moved them into the map.
 */
#include "framework/ui/PrefabBinder.h"

namespace framework {

void PrefabBinder::Register(platform::ComponentRegistry& registry) {
    registry.Register<PrefabBinder>(
        "PrefabBinder", [](PrefabBinder& b, const nlohmann::json& j, platform::TemplateContext& ctx) {
            auto list = j.find("items");
            if (list == j.end()) return;
            if (!list->is_array()) {
                platform::Log::Error("Template " + ctx.templateName() + ": PrefabBinder items must be a list");
                return;
            }
            for (auto& item : *list) {
                Item entry;
                entry.name = item.value("name", std::string());
                entry.select = item.value("select", true);
                // An item without an obj is still listed with an empty handle, so it takes its
                // name and GetObj gives null for it.
                if (auto obj = item.find("obj"); obj != item.end()) entry.obj = ctx.Any(*obj);
                b.items.push_back(std::move(entry));
            }
        });
}

void PrefabBinder::Init() {
    // A second Init finds nothing left to move and keeps what the first one made.
    for (auto& item : items) {
        // The insertion leaves an existing entry untouched, which is what makes the first of two
        // equal names win.
        auto [at, added] = itemsByName_.try_emplace(item.name, item.obj);
        if (!added)
            platform::Log::Warning("PrefabBinder on " + gameObject().name() + ": the name " + item.name +
                                   " is listed twice; the first one is kept");
    }
    items.clear();
    initialised_ = true;
}

platform::Object* PrefabBinder::GetObj(std::string_view name) const {
    if (name.empty()) return nullptr;
    auto it = itemsByName_.find(std::string(name));
    // An absent name and a handle without an object both come back as null.
    return it == itemsByName_.end() ? nullptr : it->second.get();
}

}  // namespace framework
