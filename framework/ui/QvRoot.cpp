/*
 * Opens, stacks and closes views made from templates that load asynchronously. A direct open goes
 * through LoadTemplate, which answers from the cache or the asset store, then makes the view,
 * records it, initialises it and gives it a depth. Queued views take the same steps one at a time:
 * the head stays in the queue while its view is open, and RemoveView takes it out and starts the
 * next. Callbacks may close a view at several points, so the code asks Holds before touching it
 * again.
 */
#include "framework/ui/QvRoot.h"

#include <algorithm>

#include "framework/ui/DelayedAction.h"
#include "framework/ui/ViewCountNotifier.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace framework {

using platform::AssetHandle;
using platform::Template;

namespace {

// The view component of a template's copy by its registered class name.
IView* ByName(platform::GameObject& object, const std::string& address) {
    // The address does double duty: it locates the template and is also the registered class name
    // of the view component.
    return dynamic_cast<IView*>(platform::ComponentRegistry::Global().Get(object, address));
}

}  // namespace

bool QvRootBase::Holds(const IView& view) const {
    return std::any_of(views_.begin(), views_.end(),
                       [&](const Entry& e) { return e.view == &view; });
}

void QvRootBase::Announce() {
    ViewCountNotifier::RaiseChildrenCountChanged(gameObject().name(), ChildrenCount());
}

// Goes one above the highest depth in use. From a base of 100 the first views get 101 and 102;
// closing 101 still makes the next one 103, while closing 102 frees that number again.
int QvRootBase::NextDepth() {
    int d = usedDepths_.empty() ? m_baseSortOrder : *usedDepths_.rbegin();
    usedDepths_.insert(d + 1);
    return d + 1;
}

void QvRootBase::LoadTemplate(const std::string& address, Loaded onLoaded,
                              std::function<void()> onFailed) {
    auto it = templateCache_.find(address);
    if (it != templateCache_.end() && it->second.IsValid()) {
        // A copy is handed on because the callback can change the cache entry. It runs before
        // LoadTemplate returns, unlike the callback of a load still in progress.
        AssetHandle<Template> cached = it->second;
        if (onLoaded) onLoaded(cached);
        return;
    }
    LoadAssetAsync(address, std::move(onLoaded), std::move(onFailed));
}

void QvRootBase::LoadAssetAsync(const std::string& address, Loaded onLoaded,
                                std::function<void()> onFailed) {
    auto handle = platform::AssetStore::Of(engine()).LoadAsync<Template>(address);
    // The completion callback may outlive this root, so it checks this handle first; the callbacks
    // passed in capture a bare this and rely on that check.
    platform::Handle<platform::Component> self(this);
    handle.Completed([self, address, onLoaded, onFailed](const AssetHandle<Template>& h) {
        // A root that went while its template loaded gives the template straight back.
        if (!self) {
            h.Release();
            return;
        }
        if (h.status() != platform::AssetStatus::Succeeded) {
            platform::Log::Error("Asset for " + address + " failed to load.");
            if (onFailed) onFailed();
            return;
        }
        if (onLoaded) onLoaded(h);
    });
}

void QvRootBase::Keep(const std::string& address, const AssetHandle<Template>& handle) {
    auto it = templateCache_.find(address);
    if (it == templateCache_.end() || !it->second.IsValid()) {
        templateCache_[address] = handle;
        return;
    }
    // Two opens of one class raced their loads: the cache keeps the first; the
    // second load is given back so the store's count of holders stays right.
    if (!(it->second == handle)) handle.Release();
}

platform::GameObject* QvRootBase::Make(const std::string& address,
                                       const AssetHandle<Template>& handle) {
    platform::GameObject* object = platform::Templates::Instantiate(handle, &gameObject());
    if (!object) platform::Log::Error("View template " + address + " could not be made");
    return object;
}

void QvRootBase::Open(const std::string& address, Pick pick, const int* order,
                      std::function<void(IView*)> onDidShow, ViewStateHandler onViewStatusChanged) {
    // The order is read now because AddViewNamedAt passes the address of its own parameter, which
    // is gone by the time a slow load completes.
    bool fixed = order != nullptr;
    int at = fixed ? *order : 0;
    LoadTemplate(
        address,
        [this, address, pick, fixed, at, onDidShow,
         onViewStatusChanged](const AssetHandle<Template>& handle) {
            platform::GameObject* object = Make(address, handle);
            IView* view = object ? pick(*object) : nullptr;
            if (!view) {
                if (object) {
                    platform::Log::Error("View template " + address +
                                         " has no view component of that class");
                    engine().DestroyImmediate(object);
                }
                // A template already in the cache is left there for other opens of the same
                // address.
                if (!templateCache_.contains(address)) handle.Release();
                return;
            }
            ++serialCounter_;
            // Recorded before Init so that Holds can tell afterwards whether a handler closed the
            // view. Keep also comes first, so that such a close finds the template in the cache
            // and can release it.
            views_.push_back({view, dynamic_cast<platform::Component*>(view)});
            Keep(address, handle);
            view->Init(this, serialCounter_, address, onViewStatusChanged);
            // The opener may have closed it from its ShowSuccess handler.
            if (!Holds(*view)) return;
            // A fixed order counts from the base, so order 5 on base 100 gives 105, and it is not
            // entered among the used depths.
            view->SetDepth(fixed ? m_baseSortOrder + at : NextDepth());
            Announce();
            // Asked again because SetDepth or a listener of the announcement may have closed the
            // view.
            if (onDidShow && Holds(*view)) onDidShow(view);
        },
        nullptr);
}

void QvRootBase::AddViewNamed(const std::string& address, std::function<void(IView*)> onDidShow,
                              ViewStateHandler onViewStatusChanged) {
    Open(
        address, [address](platform::GameObject& o) { return ByName(o, address); }, nullptr,
        std::move(onDidShow), std::move(onViewStatusChanged));
    // With a cached template the view has already been made, and perhaps closed, when this runs.
    OnViewRequested();
}

void QvRootBase::AddViewNamedAt(const std::string& address, int order,
                                std::function<void(IView*)> onDidShow,
                                ViewStateHandler onViewStatusChanged) {
    Open(
        address, [address](platform::GameObject& o) { return ByName(o, address); }, &order,
        std::move(onDidShow), std::move(onViewStatusChanged));
    OnViewRequested();
}

void QvRootBase::AddQueueViewNamed(const std::string& address,
                                   std::function<void(IView*)> onDidShow,
                                   ViewStateHandler onViewStatusChanged) {
    // Queued views take their serial on joining, direct ones when made; the shared counter keeps
    // the two from colliding.
    ++serialCounter_;
    viewQueue_.push_back(
        {address, serialCounter_, std::move(onViewStatusChanged), std::move(onDidShow)});
    // A size of 1 means the queue was empty, so nothing else will start this view. With A open, B
    // makes the size 2 and waits until A is removed.
    if (viewQueue_.size() == 1) ShowNextQueuedView();
    OnViewRequested();
}

void QvRootBase::ShowNextQueuedView() {
    if (viewQueue_.empty()) return;
    // Copied because the entry can be erased while the callbacks still need its address and
    // handlers.
    QueuedViewInfo head = viewQueue_.front();
    std::uint32_t serial = head.serialId;
    // Loading takes time, and the head may have changed meanwhile; the serial tells two entries
    // with the same address apart.
    auto stillHead = [this, serial] {
        return !viewQueue_.empty() && viewQueue_.front().serialId == serial;
    };
    LoadTemplate(
        head.addressName,
        [this, head, stillHead](const AssetHandle<Template>& handle) {
            if (!stillHead()) {
                if (!templateCache_.contains(head.addressName)) handle.Release();
                return;
            }
            platform::GameObject* object = Make(head.addressName, handle);
            IView* view = object ? ByName(*object, head.addressName) : nullptr;
            if (!view) {
                if (object) {
                    platform::Log::Error("View template " + head.addressName +
                                         " has no view component of that class");
                    engine().DestroyImmediate(object);
                }
                if (!templateCache_.contains(head.addressName)) handle.Release();
                viewQueue_.pop_front();
                ShowNextQueuedView();
                return;
            }
            views_.push_back({view, dynamic_cast<platform::Component*>(view)});
            Keep(head.addressName, handle);
            view->Init(this, head.serialId, head.addressName, head.onViewStatusChanged);
            // If the view was closed during Init, RemoveView has already dropped the entry and
            // started the next one.
            if (!Holds(*view)) return;
            view->SetDepth(NextDepth());
            if (head.onDidShow) head.onDidShow(view);
            Announce();
        },
        [this, head, stillHead] {
            // The head never opens: drop it so the views queued behind it are not stuck.
            if (!stillHead()) return;
            platform::Log::Warning("Queued view " + head.addressName + " (serial " +
                                   std::to_string(head.serialId) + ") dropped; showing the next");
            viewQueue_.pop_front();
            ShowNextQueuedView();
        });
}

// Undoes an open: the view leaves the list and gives up its depth before the announcement, then
// its template and queue entry go. The object is destroyed last because the steps before it still
// read the view's depth, address and serial.
void QvRootBase::RemoveView(IView& view) {
    auto it =
        std::find_if(views_.begin(), views_.end(), [&](const Entry& e) { return e.view == &view; });
    if (it != views_.end()) views_.erase(it);
    usedDepths_.erase(view.Depth());
    Announce();
    if (!view.Cache()) {
        auto cached = templateCache_.find(view.AddressName());
        if (cached != templateCache_.end()) {
            // The handle is copied before the erase destroys the cache's own; the next open of
            // this address then loads the template afresh.
            AssetHandle<Template> handle = cached->second;
            templateCache_.erase(cached);
            handle.Release();
        }
    }
    for (auto q = viewQueue_.begin(); q != viewQueue_.end(); ++q) {
        // A directly opened view has a serial that no queue entry carries, so closing it leaves
        // the queue alone.
        if (q->serialId != view.SerialId()) continue;
        viewQueue_.erase(q);
        if (!viewQueue_.empty()) ShowNextQueuedView();
        break;
    }
    engine().Destroy(&view.Context());
}

platform::RoutineHandle QvRootBase::InvokeDelay(float seconds, std::function<void()> action) {
    return DelayedAction::Start(*this, seconds, std::move(action), false);
}

platform::RoutineHandle QvRootBase::InvokeDelayRealtime(float seconds,
                                                        std::function<void()> action) {
    return DelayedAction::Start(*this, seconds, std::move(action), true);
}

void QvRootBase::ReadFields(QvRootBase& root, const nlohmann::json& fields) {
    // A template without this field keeps the value the root already has.
    root.m_baseSortOrder = fields.value("m_baseSortOrder", root.m_baseSortOrder);
}

}  // namespace framework
