#pragma once

namespace framework {

// The ids of the game's own events on the event bus.
struct GameEventId {
    static constexpr int AccountSaved = 1;
    static constexpr int WithdrawCompleted = 3;
    static constexpr int ShowFireworks = 4;
    static constexpr int TilesMatched = 3000;
    static constexpr int LevelLoaded = 3001;
    // (CurrencyToastLevel level, position as a vector in the UI camera's space, double amount)
    static constexpr int CurrencyGained = 5000;
};

}  // namespace framework
