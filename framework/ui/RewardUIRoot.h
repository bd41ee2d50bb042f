#pragma once
// The root of dialogs (level end, claims, settings, withdraw flow): above the
// game's screens, below toasts. Every request to open a view, plain or queued
// (also one that only waits in the queue), plays the sound "popup" once.

#include "framework/ui/QvRoot.h"

namespace framework {

class RewardUIRoot : public QvRoot<RewardUIRoot> {
  public:
    static constexpr int kDefaultBaseSortOrder = 1000;
    RewardUIRoot() { m_baseSortOrder = kDefaultBaseSortOrder; }

  protected:
    void OnViewRequested() override;
};

}  // namespace framework
