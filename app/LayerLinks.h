#pragma once
// What one layer leaves to the app because the layer it needs lies above it: the game
// view starts the reward layer's currency bar, the welcome view its picture strip; the
// withdraw flow's top toasts are the game's toast views; the board tutorial follows the
// game's accepted taps; the currency bar points the tutorial guide at its cash-out
// button. Link once the layers' types are registered; unlink before they go.

namespace app {

void LinkLayers();
void UnlinkLayers();

}  // namespace app
