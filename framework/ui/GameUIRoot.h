#pragma once
// The root of the game's screens (loading, game, main, bubbles, welcome).

#include "framework/ui/QvRoot.h"

namespace framework {

class GameUIRoot : public QvRoot<GameUIRoot> {
  public:
    static constexpr int kDefaultBaseSortOrder = 0;
    GameUIRoot() { m_baseSortOrder = kDefaultBaseSortOrder; }
};

}  // namespace framework
