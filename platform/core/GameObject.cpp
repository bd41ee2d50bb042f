/*
 * Keeps the scene tree and tells components when their effective activity changes. SetActive and
 * SetParent both lead to RefreshActivity, which compares each component's present state with the
 * awoken_ and wasLive_ flags and calls the hooks that are due; Attach does the same for a newly
 * added component. Reparenting and sibling order go through the engine, because the list that owns
 * an object may be its parent's or the engine's list of roots.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    bool active = activeInHierarchy();
    // Index loops: hooks may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroying_) continue;
        // Awake waits until the object is first active in the hierarchy. The flag is set before
        // the call, so a refresh started from inside Awake does not run it again.
        if (active && !c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (!c->awoken_) continue;
        bool live = c->isActiveAndEnabled();
        // wasLive_ holds the state last announced, so OnEnable and OnDisable alternate and are not
        // repeated.
        if (live == c->wasLive_) continue;
        c->wasLive_ = live;
        if (live)
            c->OnEnable();
        else
            c->OnDisable();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivity();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    engine_->Register(c);
    if (!activeInHierarchy()) return;
    c->awoken_ = true;
    c->Awake();
    // Awake may have toggled the object and had OnEnable announced through RefreshActivity
    // already; the wasLive_ test prevents a second call.
    if (c->isActiveAndEnabled() && !c->wasLive_) {
        c->wasLive_ = true;
        c->OnEnable();
    }
}

void GameObject::DontDestroyOnLoad() {
    GameObject* r = root();
    r->persistent_ = true;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

GameObject* GameObject::CreateChild(std::string name) {
    return engine_->CreateObject(std::move(name), this);
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_) return;
    if (newParent == this || (newParent && newParent->IsChildOf(this))) return;  // no cycles
    // Read before the move, since the answer depends on the chain of parents.
    bool wasActive = activeInHierarchy();
    auto self = engine_->Detach(this);
    engine_->Adopt(std::move(self), newParent);
    if (wasActive != activeInHierarchy()) RefreshActivity();
    NotifyParentChanged();
}

void GameObject::NotifyParentChanged() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroying_) components_[i]->OnTransformParentChanged();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyParentChanged();
}

int GameObject::siblingIndex() const {
    auto& sibs = engine_->SiblingsOf(const_cast<GameObject*>(this));
    for (std::size_t i = 0; i < sibs.size(); ++i)
        if (sibs[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& sibs = engine_->SiblingsOf(this);
    int from = siblingIndex();
    if (from < 0) return;
    // Out-of-range indexes go to the nearest end: with 3 siblings, 1 << 30 becomes 2.
    int to = std::clamp(index, 0, static_cast<int>(sibs.size()) - 1);
    if (from == to) return;
    auto self = std::move(sibs[from]);
    // The index is the final position, counted after removal: moving A in A B C D to 2 leaves B C
    // D, then gives B C A D.
    sibs.erase(sibs.begin() + from);
    sibs.insert(sibs.begin() + to, std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

// Each part matches direct children only, and the first match is taken without backtracking: if
// two children are named "a" and only the second holds "b", "a/b" gives null. An empty path
// returns this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : at->children_)
            if (c->name_ == part && !c->destroyPending_) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

}  // namespace platform
