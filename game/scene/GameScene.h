#pragma once
// The root component of the game scene: owns the five gameplay components, sets them
// up once and runs the flow of one level (advance the level number, clear the board,
// cut scene, build the board, announce it, rating prompt and first-level tutorial).
// The props Back, Remove and Shuffle are its operations too.

#include <vector>

#include "framework/singletons/MonoSingleton.h"
#include "game/core/CallbackList.h"
#include "game/core/GameHost.h"
#include "platform/core/Object.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Vector3.h"
#include "platform/tween/Tween.h"

namespace game {

class BackgroundChange;
class PieceSpawner;
class PoolManager;
class Procession;
class Raycast;

class GameScene : public framework::MonoSingleton<GameScene> {
public:
    struct ShuffleSlot {
        platform::Vector3 pos;
        int sortingOrder = 0;
    };

    PoolManager* poolManager = nullptr;
    PieceSpawner* pieceSpawner = nullptr;
    Procession* procession = nullptr;
    Raycast* raycast = nullptr;
    BackgroundChange* backgroundChange = nullptr;

    // Raised after a level's tiles are placed, then the second right after it.
    static inline CallbackList<> LoadLevelEvent;
    static inline CallbackList<> LoadLevelCompletedEvent;

    std::vector<ShuffleSlot> shuffleSlots;
    std::vector<platform::Handle<platform::Transform>> shuffleTransforms;

    static constexpr const char* kGuideMaskAddress = "GuideMask";

    void Init();
    void LoadLevel(bool next);
    void OnCutScenesViewState(framework::ViewState state);
    void LoadLevelCompleted();
    void CheckRateUs();
    void CheckGuideGame();

    bool Back();
    bool Remove();
    bool Shuffle();
    void EnableShuffledColliders();

    void OnDestroy() override;

private:
    void PlaceLevel();
    // The level's board, or when it cannot be played another of the list (logged).
    bool PlaceBoard(int level);

    platform::Sequence shuffleSequence_;
};

}  // namespace game
