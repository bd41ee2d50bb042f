#pragma once
// The root of toasts and the cut scene, above every other view.

#include "framework/ui/QvRoot.h"

namespace framework {

class ToastUIRoot : public QvRoot<ToastUIRoot> {
  public:
    static constexpr int kDefaultBaseSortOrder = 2000;
    ToastUIRoot() { m_baseSortOrder = kDefaultBaseSortOrder; }
};

}  // namespace framework
