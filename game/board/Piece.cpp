/*
 * Trigger callbacks between board tiles fill and empty overlapSet, and CheckColor turns that set
 * into a grey or white tint. The callbacks compare sorting orders on entry, so a tile needs its
 * final order before its collider is switched on. The pool hooks clear the set, tint and tag at
 * both ends of a tile's use, which keeps one level's state out of the next. The animation methods
 * return a sequence linked to the game object, so a caller can place it inside a longer one.
 */
#include "game/board/Piece.h"

#include <algorithm>

#include "framework/text/SoundNames.h"
#include "game/board/PoolManager.h"
#include "game/core/GameHost.h"
#include "platform/media/AudioPlayer.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game {

using platform::Collider2D;
using platform::Color;
using platform::GameObject;
using platform::Sequence;
using platform::Transform;
using platform::Tweens;

bool Piece::OnBoard() const { return gameObject().activeInHierarchy() && gameObject().CompareTag(kTagBoard); }

void Piece::Awake() { FetchParts(); }

void Piece::FetchParts() {
    spriteRenderer = gameObject().GetComponent<platform::SpriteRenderer>();
    boxCollider2D = gameObject().GetComponent<platform::BoxCollider2D>();
}

void Piece::OnSpawn() {
    FetchParts();
    if (spriteRenderer) {
        spriteRenderer->SetSortingLayerName(kLayerBoard);
        spriteRenderer->SetColor(Color::white());
    }
    gameObject().SetTag(kTagBoard);
    // Zero scale hides the tile until SpawnAnim grows it; without that animation a spawned tile
    // stays invisible.
    Transform::Of(*this).SetLocalScale(platform::Vector3::zero());
    ClearOverlapSet();
}

void Piece::OnDespawn() {
    // A slide or clear of the level before must not move the tile once it is reused.
    Tweens::Kill(Transform::Of(*this));
    if (spriteRenderer) {
        Tweens::Kill(*spriteRenderer);
        spriteRenderer->SetColor(Color::white());
    }
    gameObject().SetTag(kTagBoard);
    Transform::Of(*this).SetPosition(platform::Vector3::zero());
    ClearOverlapSet();
}

void Piece::ClearOverlapSet() { overlapSet.clear(); }

void Piece::CheckColor() {
    if (!spriteRenderer) return;
    spriteRenderer->SetColor(overlapSet.empty() ? Color::white() : Color::grey());
}

bool Piece::Ignored(const Collider2D& other) {
    return !other.IsAlive() || other.gameObject().CompareTag(kTagGuideMask);
}

void Piece::OnTriggerEnter2D(Collider2D& other) {
    if (Ignored(other)) return;
    auto* otherSprite = other.gameObject().GetComponent<platform::SpriteRenderer>();
    if (!otherSprite || !other.gameObject().CompareTag(kTagBoard)) return;
    // Only the lower tile of a pair records the other: with orders 3 and 7, the tile at 3 adds the
    // one at 7, and the tile at 7 returns here. Equal orders cover neither way.
    if (sortingOrder() >= otherSprite->sortingOrder()) return;
    GameObject* coverer = &other.gameObject();
    // Each coverer once: a second enter of the same pair must not need two exits.
    if (std::none_of(overlapSet.begin(), overlapSet.end(), [&](const auto& h) { return h.get() == coverer; }))
        overlapSet.emplace_back(coverer);
    CheckColor();
}

void Piece::OnTriggerExit2D(Collider2D& other) {
    if (Ignored(other)) return;
    // Whatever the orders are now, a tile that no longer overlaps covers nothing.
    GameObject* gone = &other.gameObject();
    // Handles that have gone empty are dropped too, so a destroyed coverer cannot hold this tile
    // grey after this exit.
    std::erase_if(overlapSet, [&](const auto& h) { return !h || h.get() == gone; });
    CheckColor();
}

Sequence Piece::SpawnAnim(float delay) {
    Transform& t = Transform::Of(*this);
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(delay);
    s.Append(Tweens::Scale(t, 1.2f, 0.08));
    s.Append(Tweens::Scale(t, 1.0f, 0.05));
    s.SetLink(&gameObject());
    return s;
}

Sequence Piece::CollectAnim() {
    Transform& t = Transform::Of(*this);
    if (PoolManager* pools = PoolManager::Current()) pools->ReleaseFx(kCollectFx, t.position());
    if (spriteRenderer) {
        spriteRenderer->SetSortingOrder(kTraySortingOrder);
        spriteRenderer->SetColor(Color::white());
    }
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(t, 1.5f, 0.09));
    s.Append(Tweens::Scale(t, 1.0f, 0.2));
    s.SetLink(&gameObject());
    return s;
}

Sequence Piece::DisappearAnim() {
    Transform& t = Transform::Of(*this);
    if (PoolManager* pools = PoolManager::Current()) pools->ReleaseFx(kCollectFx, t.position());
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(t, 1.3f, 0.1));
    s.Append(Tweens::Scale(t, 0.0f, 0.1));
    // The handle is looked up when the 0.2 seconds are over, since the tile may be gone by then
    // and a plain pointer would dangle.
    s.OnComplete([self = platform::Handle<Piece>(this)] {
        if (Piece* p = self.get()) p->OnDisappeared();
    });
    s.SetLink(&gameObject());
    return s;
}

void Piece::OnDisappeared() {
    // Hiding the tile makes OnBoard() false at once; it is not handed back to the pool here.
    gameObject().SetActive(false);
    platform::media::AudioPlayer::Shared().PlaySound(framework::SoundNames::tileDestroy);
    GameHost::Current().PlayHaptic(platform::media::HapticType::MediumImpact);
}

}  // namespace game
