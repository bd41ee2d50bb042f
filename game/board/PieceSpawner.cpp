/*
 * Turns a level description into a playable board. Spawn first settles the kind of each tile and
 * refuses a broken level before it touches the pool, then places the tiles, sorts them back to
 * front and numbers them. Colliders and clicks stay off while the tiles pop in; OnSpawnAnimDone
 * turns both on once the sequence ends. The pop-in relies on allPiece being in drawing order, and
 * Initialize must have run first, as it supplies the pool.
 */
#include "game/board/PieceSpawner.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "framework/level/BoardLayout.h"
#include "game/board/Piece.h"
#include "game/board/PoolManager.h"
#include "game/core/GameHost.h"
#include "game/core/ListExtensions.h"
#include "game/input/Raycast.h"
#include "game/scene/GameScene.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game {

using framework::PieceType;

namespace {

constexpr int kLastKind = static_cast<int>(PieceType::Piece_Chest);
// Far beyond any board; a bag this long is a broken level, not a big one.
constexpr std::int64_t kMaxBag = 1'000'000;

bool DrawnBefore(const Piece* a, const Piece* b) {
    auto pa = platform::Transform::Of(*a).position();
    auto pb = platform::Transform::Of(*b).position();
    return framework::BoardLayout::DrawsBefore({pa.x, pa.y, pa.z}, {pb.x, pb.y, pb.z});
}

void SetCollider(Piece& piece, bool on) {
    if (!piece.boxCollider2D) return;
    piece.boxCollider2D->SetEnabled(on);
    piece.boxCollider2D->SetIsTrigger(on);
}

}  // namespace

void PieceSpawner::Initialize() {
    poolManager = GameScene::Instance()->poolManager;
    allPiece.clear();
    platform::Log::Info("PieceSpawner Initialize Done");
}

bool PieceSpawner::CheckTypeUseable(PieceType type) {
    return framework::BoardLayout::KindUsable(static_cast<int>(type), GameHost::Current().IsRewardMode());
}

std::optional<std::vector<int>> PieceSpawner::ResolveKinds(const framework::LevelConfig& level,
                                                            platform::Random& random, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<std::vector<int>> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (level.pieces.empty()) return fail("it has no tiles");
    std::int64_t bagSize = 0;
    for (const auto& g : level.random) {
        if (g.type < 1 || g.type > kLastKind)
            return fail("its bag names the kind " + std::to_string(g.type) + ", outside 1.." +
                        std::to_string(kLastKind));
        if (g.count < 0) return fail("its bag has a negative count for kind " + std::to_string(g.type));
        // Each count is a number of triples, so a count of 2 adds 6 entries. The sum is 64-bit and
        // checked inside the loop, so a huge count is refused instead of overflowing int.
        bagSize += 3 * static_cast<std::int64_t>(g.count);
        if (bagSize > kMaxBag) return fail("its bag is too long");
    }
    for (std::size_t i = 0; i < level.pieces.size(); ++i) {
        int type = level.pieces[i].type;
        // Zero, the random kind, passes here but is refused in the bag above, which has to name
        // real kinds.
        if (type < 0 || type > kLastKind)
            return fail("tile " + std::to_string(i) + " has the kind " + std::to_string(type) + ", outside 0.." +
                        std::to_string(kLastKind));
    }

    std::string error;
    auto kinds = framework::BoardLayout::ResolveKinds(
        level, GameHost::Current().IsRewardMode(), [&](std::vector<int>& bag) { ListExtensions::ShuffleList(bag, random); },
        &error);
    if (!kinds) return fail(error);

    // Counted after the draw, so fixed and drawn tiles add up: 4 fixed and 2 drawn of one kind
    // make 6 and pass, while 4 or 5 in all would leave tiles that no triple can clear.
    std::map<int, int> perKind;
    for (int k : *kinds) ++perKind[k];
    for (auto [kind, count] : perKind)
        if (count % 3 != 0)
            return fail("it has " + std::to_string(count) + " tiles of " + framework::PieceTypeName(kind) +
                        ", not a multiple of three");
    return kinds;
}

bool PieceSpawner::Spawn(const framework::LevelConfig& level) {
    std::string why;
    std::optional<std::vector<int>> kinds = ResolveKinds(level, engine().random(), &why);
    if (!kinds) {
        platform::Log::Error("The level cannot be played: " + why);
        return false;
    }

    allCt = static_cast<int>(level.pieces.size());
    allPiece.clear();
    for (std::size_t i = 0; i < level.pieces.size(); ++i) {
        const framework::LevelItemConfig& e = level.pieces[i];
        platform::GameObject* tile = SpawnPiecesByLevelItemConfig(e, (*kinds)[i]);
        Piece* piece = tile ? tile->GetComponent<Piece>() : nullptr;
        if (!piece) {
            // The pool has said why; a tile that is not there cannot be counted.
            --allCt;
            continue;
        }
        auto& t = platform::Transform::Of(*tile);
        t.SetEulerAngles(platform::Vector3(e.eulerAngles.x, e.eulerAngles.y, e.eulerAngles.z));
        // Piece::OnSpawn sets the board layer, so the guide layer has to be set after the tile has
        // left the pool.
        if (e.pos.z <= kGuideDepth && piece->spriteRenderer) piece->spriteRenderer->SetSortingLayerName(Piece::kLayerGuide);
        allPiece.emplace_back(piece);
    }

    std::vector<Piece*> order;
    order.reserve(allPiece.size());
    for (auto& h : allPiece) order.push_back(h.get());
    // Stable, so tiles that compare equal keep the order of the level's list.
    std::stable_sort(order.begin(), order.end(), DrawnBefore);
    allPiece.assign(order.begin(), order.end());

    // Three tiles get 1, 2 and 3 and leave nextSortingOrder at 4. A tile without a renderer still
    // uses up a number.
    nextSortingOrder = 1;
    for (Piece* piece : order) {
        if (piece->spriteRenderer) piece->spriteRenderer->SetSortingOrder(nextSortingOrder);
        ++nextSortingOrder;
        SetCollider(*piece, false);
    }
    PlaySpawnAnim();
    return true;
}

platform::GameObject* PieceSpawner::SpawnPiecesByLevelItemConfig(const framework::LevelItemConfig& item, int kind) {
    if (!poolManager) return nullptr;
    return poolManager->Release(framework::PieceTypeName(kind), platform::Vector3(item.pos.x, item.pos.y, item.pos.z));
}

void PieceSpawner::PlaySpawnAnim() {
    StopSpawnAnim();
    Raycast::canClick = false;
    spawnSequence_ = platform::Tweens::NewSequence();
    const std::size_t n = allPiece.size();
    // Each tile's sequence is inserted at 0 and waits out its own delay, so the pops overlap. With
    // 30 tiles the step is 1.5 / 30 = 0.05 seconds: index 10 starts at 0.5 and the last at 1.45.
    // An empty list skips the loop, so the division never sees a zero n.
    for (std::size_t i = 0; i < n; ++i)
        if (Piece* p = allPiece[i].get())
            spawnSequence_.Insert(0, p->SpawnAnim(static_cast<float>(kPopInSeconds / static_cast<double>(n) *
                                                                     static_cast<double>(i))));
    spawnSequence_.OnComplete([self = platform::Handle<PieceSpawner>(this)] {
        if (PieceSpawner* s = self.get()) s->OnSpawnAnimDone();
    });
    spawnSequence_.SetLink(&gameObject());
}

void PieceSpawner::OnSpawnAnimDone() {
    // With the triggers on, overlapping tiles can report each other and the covered ones turn
    // grey. Piece compares sorting orders in that callback, which is why Spawn numbers the tiles
    // first.
    for (auto& h : allPiece)
        if (Piece* p = h.get()) SetCollider(*p, true);
    Raycast::canClick = true;
}

void PieceSpawner::StopSpawnAnim() {
    if (spawnSequence_.IsActive()) spawnSequence_.Kill();
    spawnSequence_ = {};
}

void PieceSpawner::OnDestroy() { StopSpawnAnim(); }

}  // namespace game
