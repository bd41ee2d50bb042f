#pragma once
// One tile: its kind, the board tiles that cover it, its grey look while covered,
// and its pop-in, collect and disappear animations. Lives in the tile pool across
// levels.

#include <vector>

#include "framework/level/PieceType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/ObjectPool.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace game {

class Piece : public platform::Component, public platform::PoolListener, public platform::TriggerListener {
public:
    // Where a tile is: on the board, or in the tray (also once cleared).
    static constexpr const char* kTagBoard = "Piece";
    static constexpr const char* kTagTray = "InProcession";
    static constexpr const char* kTagGuideMask = "GuideMask";
    static constexpr const char* kLayerBoard = "Default";
    static constexpr const char* kLayerGuide = "Guide";
    static constexpr const char* kLayerTray = "Crates";
    static constexpr const char* kCollectFx = "CollectChessFx";
    // Drawn above every board tile while in the tray.
    static constexpr int kTraySortingOrder = 1000;

    framework::PieceType ID = framework::PieceType::Piece_1;
    // The board tiles that cover this one now, each once.
    std::vector<platform::Handle<platform::GameObject>> overlapSet;
    platform::SpriteRenderer* spriteRenderer = nullptr;
    platform::BoxCollider2D* boxCollider2D = nullptr;

    int Kind() const { return static_cast<int>(ID); }
    int sortingOrder() const { return spriteRenderer ? spriteRenderer->sortingOrder() : 0; }
    bool OnBoard() const;

    void Awake() override;
    void OnSpawn() override;
    void OnDespawn() override;

    void ClearOverlapSet();
    void CheckColor();
    bool IsCovered() const { return !overlapSet.empty(); }

    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;

    platform::Sequence SpawnAnim(float delay);
    platform::Sequence CollectAnim();
    platform::Sequence DisappearAnim();

private:
    void FetchParts();
    void OnDisappeared();
    static bool Ignored(const platform::Collider2D& other);
};

}  // namespace game
