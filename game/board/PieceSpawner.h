#pragma once
// Lays out one level's board: resolves the random tiles from a shuffled bag of kinds,
// takes tiles of the right kind from the pool at their places, numbers their drawing
// order back to front and lets them pop in one after another.

#include <optional>
#include <string>
#include <vector>

#include "framework/level/BoardLayout.h"
#include "framework/level/LevelConfig.h"
#include "framework/level/PieceType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

namespace game {

class Piece;
class PoolManager;

class PieceSpawner : public platform::Component {
public:
    // Tiles on the board: neither in the tray nor cleared.
    static inline int allCt = 0;
    // Tiles this deep (z at or below) sit on the layer drawn above the tutorial mask.
    static constexpr float kGuideDepth = framework::BoardLayout::kGuideLayerMaxZ;
    // The pop-in of the whole board, back to front.
    static constexpr double kPopInSeconds = 1.5;

    int nextSortingOrder = 1;
    // Every tile of the level in drawing order, kept for the whole level.
    std::vector<platform::Handle<Piece>> allPiece;
    PoolManager* poolManager = nullptr;

    void Initialize();
    static bool CheckTypeUseable(framework::PieceType type);

    // The kind of each tile of the level, the random ones drawn from the shuffled bag;
    // none, with the reason, when the level cannot be played: a kind outside 0..31 (or a
    // random kind in the bag), too few kinds in the bag for the random tiles, no tiles,
    // or a kind whose tiles are not a multiple of three.
    static std::optional<std::vector<int>> ResolveKinds(const framework::LevelConfig& level,
                                                        platform::Random& random, std::string* why);

    // Builds the board; false (logged, nothing placed) for a level that cannot be played.
    bool Spawn(const framework::LevelConfig& level);
    platform::GameObject* SpawnPiecesByLevelItemConfig(const framework::LevelItemConfig& item, int kind);

    void PlaySpawnAnim();
    void OnSpawnAnimDone();
    // Stops a pop-in still running (a new level is on its way).
    void StopSpawnAnim();
    bool spawnAnimRunning() const { return spawnSequence_.IsActive(); }

    void OnDestroy() override;

private:
    platform::Sequence spawnSequence_;
};

}  // namespace game
