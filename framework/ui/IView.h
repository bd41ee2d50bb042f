#pragma once
// What every view is to its root and its opener.

#include <cstdint>
#include <string>

#include "framework/ui/ViewState.h"
#include "platform/core/GameObject.h"

namespace framework {

class IViewRoot;

class IView {
  public:
    virtual ~IView() = default;
    // The number its root gave it.
    virtual std::uint32_t SerialId() const = 0;
    // The address its template was loaded from (its class name).
    virtual const std::string& AddressName() const = 0;
    // The sorting order it was given.
    virtual int Depth() const = 0;
    // Whether its template stays loaded after it closes.
    virtual bool Cache() const = 0;
    // The view's own scene object.
    virtual platform::GameObject& Context() const = 0;
    virtual IViewRoot* Root() const = 0;
    virtual void SetDepth(int depth) = 0;
    virtual void Close() = 0;
    virtual void Init(IViewRoot* root, std::uint32_t serialId, std::string addressName,
                      ViewStateHandler onViewStatusChanged) = 0;
};

}  // namespace framework
