#pragma once

namespace framework {

// How big the coin fly of a credit is (event CurrencyGained).
enum class CurrencyToastLevel { Level1 = 1, Level2 = 2, Level3 = 3 };

}  // namespace framework
