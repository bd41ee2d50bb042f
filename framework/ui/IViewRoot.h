#pragma once
// What every view root is to its views. Opening views by class is QvRoot's
// (AddView<T>, AddQueueView<T>); these are the same by address, for code that
// knows a view only by name.

#include <functional>
#include <string>

#include "framework/ui/ViewState.h"
#include "platform/core/GameObject.h"

namespace framework {

class IView;

class IViewRoot {
  public:
    virtual ~IViewRoot() = default;
    // The number of views the root holds.
    virtual int ChildrenCount() const = 0;
    // The root's own scene object.
    virtual platform::GameObject& Context() const = 0;
    // Takes a view out of the root (QvView::Close calls it).
    virtual void RemoveView(IView& view) = 0;
    virtual void AddViewNamed(const std::string& address, std::function<void(IView*)> onDidShow,
                              ViewStateHandler onViewStatusChanged) = 0;
    virtual void AddQueueViewNamed(const std::string& address,
                                   std::function<void(IView*)> onDidShow,
                                   ViewStateHandler onViewStatusChanged) = 0;
};

}  // namespace framework
