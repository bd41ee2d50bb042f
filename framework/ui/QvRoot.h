#pragma once
// A view root: the component on one of the three root objects under which every
// view lives. It loads view templates by address (the view's class name) and
// keeps them in its cache, makes the views under its own object, numbers them
// (serial ids from 1, shared by plain and queued views), gives each the next
// depth above its base sort order, shows queued views one at a time, and
// announces how many views it holds after every opening and closing.
//
// Depths: the next depth is one above the highest depth in use (the base when
// none is), so depths climb while views stay open and a closed view's depth is
// free again only if it was the highest. A view opened at a fixed order sits at
// base + order and takes no depth from the others.
//
// Templates: a view whose template is cached opens before AddView returns;
// otherwise it opens when the load completes. A template is released when a view
// that does not cache it closes, even while other views made from it are open:
// each view is a copy that keeps what it was made from, so it stays whole.
//
// Failures: a template that does not load logs "Asset for <address> failed to
// load." and opens nothing (no serial id is used, the opener hears nothing).
// When that template is the head of the queue, the head is dropped (logged) and
// the next queued view is shown, so the queue never stalls.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/ui/IView.h"
#include "framework/ui/IViewRoot.h"
#include "platform/assets/AssetHandle.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/TypeName.h"

namespace framework {

struct QueuedViewInfo {
    std::string addressName;
    std::uint32_t serialId = 0;
    ViewStateHandler onViewStatusChanged;
    std::function<void(IView*)> onDidShow;
};

class QvRootBase : public platform::Component, public IViewRoot {
  public:
    // Base of the sorting orders of this root's views (set in the scene: "m_baseSortOrder").
    int m_baseSortOrder = 0;

    int ChildrenCount() const override { return static_cast<int>(views_.size()); }
    platform::GameObject& Context() const override { return gameObject(); }
    void RemoveView(IView& view) override;
    void AddViewNamed(const std::string& address, std::function<void(IView*)> onDidShow,
                      ViewStateHandler onViewStatusChanged) override;
    void AddQueueViewNamed(const std::string& address, std::function<void(IView*)> onDidShow,
                           ViewStateHandler onViewStatusChanged) override;
    // At the fixed depth m_baseSortOrder + order.
    void AddViewNamedAt(const std::string& address, int order,
                        std::function<void(IView*)> onDidShow,
                        ViewStateHandler onViewStatusChanged);

    // Runs the action after seconds of game time (of real time), as a routine of
    // the root; the handle can stop it. An empty action starts nothing.
    platform::RoutineHandle InvokeDelay(float seconds, std::function<void()> action);
    platform::RoutineHandle InvokeDelayRealtime(float seconds, std::function<void()> action);

    // --- state, for tests and tools
    bool Holds(const IView& view) const;
    bool TemplateCached(const std::string& address) const {
        return templateCache_.contains(address);
    }
    std::size_t QueueLength() const { return viewQueue_.size(); }
    const std::set<int>& UsedDepths() const { return usedDepths_; }
    std::uint32_t SerialCounter() const { return serialCounter_; }

    // Reads the root's template fields ("m_baseSortOrder").
    static void ReadFields(QvRootBase& root, const nlohmann::json& fields);

  protected:
    // After each request to open a view, plain or queued (RewardUIRoot plays its sound).
    virtual void OnViewRequested() {}
    // Components of a view template: the view's own, of class T for the AddView forms.
    using Pick = std::function<IView*(platform::GameObject&)>;
    void Open(const std::string& address, Pick pick, const int* order,
              std::function<void(IView*)> onDidShow, ViewStateHandler onViewStatusChanged);

  private:
    using Loaded = std::function<void(const platform::AssetHandle<platform::Template>&)>;
    void LoadTemplate(const std::string& address, Loaded onLoaded, std::function<void()> onFailed);
    void LoadAssetAsync(const std::string& address, Loaded onLoaded,
                        std::function<void()> onFailed);
    void ShowNextQueuedView();
    int NextDepth();
    void Announce();
    // Keeps a loaded template in the cache, or gives back a second load of one already there.
    void Keep(const std::string& address, const platform::AssetHandle<platform::Template>& handle);
    platform::GameObject* Make(const std::string& address,
                               const platform::AssetHandle<platform::Template>& handle);

    struct Entry {
        IView* view;
        platform::Handle<platform::Component> life;
    };
    std::vector<Entry> views_;
    std::map<std::string, platform::AssetHandle<platform::Template>> templateCache_;
    std::deque<QueuedViewInfo> viewQueue_;
    std::set<int> usedDepths_;
    std::uint32_t serialCounter_ = 0;
};

// A root of the deriving class R, with R::Instance(): the root registered when
// its component woke (none before).
template <class R>
class QvRoot : public QvRootBase {
  public:
    static R* Instance() { return instance_.get(); }

    // Shows a view of class T at the next free depth. Either callback may be empty.
    template <class T>
    void AddView(std::function<void(T*)> onDidShow = nullptr,
                 ViewStateHandler onViewStatusChanged = nullptr) {
        Open(platform::ShortTypeName<T>(), PickOf<T>(), nullptr, Cast<T>(std::move(onDidShow)),
             std::move(onViewStatusChanged));
        OnViewRequested();
    }
    // The same at the fixed depth m_baseSortOrder + order.
    template <class T>
    void AddView(int order, std::function<void(T*)> onDidShow = nullptr,
                 ViewStateHandler onViewStatusChanged = nullptr) {
        Open(platform::ShortTypeName<T>(), PickOf<T>(), &order, Cast<T>(std::move(onDidShow)),
             std::move(onViewStatusChanged));
        OnViewRequested();
    }
    // Queues a view of class T; it shows once every earlier queued view of this root has closed.
    template <class T>
    void AddQueueView(std::function<void(IView*)> onDidShow = nullptr,
                      ViewStateHandler onViewStatusChanged = nullptr) {
        AddQueueViewNamed(platform::ShortTypeName<T>(), std::move(onDidShow),
                          std::move(onViewStatusChanged));
    }

    void Awake() override { instance_ = static_cast<R*>(this); }

  private:
    template <class T>
    static Pick PickOf() {
        return [](platform::GameObject& o) -> IView* { return o.GetComponent<T>(); };
    }
    template <class T>
    static std::function<void(IView*)> Cast(std::function<void(T*)> f) {
        if (!f) return nullptr;
        return [f = std::move(f)](IView* v) { f(dynamic_cast<T*>(v)); };
    }
    static inline platform::Handle<R> instance_;
};

}  // namespace framework
