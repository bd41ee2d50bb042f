/*
 * Drives one level of the puzzle from clearing the old board to announcing the new one, and
 * carries out the Shuffle and Remove props on the tiles in play. LoadLevel stops what is still
 * moving and then reaches PlaceLevel either directly or through the cut scene view's state
 * callback. PlaceLevel builds the board first and raises the two events after it; the tray resets
 * itself on the second. The props share Raycast::canClick with the tray: they switch it off while
 * they work and must not switch it on again once the level has ended.
 */
#include "game/scene/GameScene.h"

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "framework/events/EventBus.h"
#include "framework/level/LevelPacking.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/LocalizedTexts.h"
#include "game/board/BackgroundChange.h"
#include "game/board/Piece.h"
#include "game/board/PieceSpawner.h"
#include "game/board/PoolManager.h"
#include "game/core/ListExtensions.h"
#include "game/input/Raycast.h"
#include "game/tray/Procession.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Templates.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

namespace game {

using framework::GameConfigs;
using framework::LocalData;
using platform::Transform;
using platform::Tweens;

namespace {

// A routine of the scene: if the scene goes before the mask has loaded, the wait ends with it.
platform::Routine ShowGuideMask(platform::AssetHandle<platform::Template> load) {
    co_await load.Wait();
    if (load.status() != platform::AssetStatus::Succeeded) {
        platform::Log::Error(std::string("Asset for ") + GameScene::kGuideMaskAddress + " failed to load. " + load.error());
        co_return;
    }
    if (!platform::Templates::Instantiate(load)) co_return;
    // Tracked only when the mask is really on screen; a failed load or instantiation has returned
    // by now.
    GameHost::Current().Track(framework::AnalyticsEvents::guide_game_tips);
}

// Both flags move together, and a tile without a collider is left as it is.
void SetCollider(Piece& piece, bool on) {
    if (!piece.boxCollider2D) return;
    piece.boxCollider2D->SetEnabled(on);
    piece.boxCollider2D->SetIsTrigger(on);
}

}  // namespace

// The order matters at its end: the tray hooks itself to LoadLevelCompletedEvent in Initialize,
// and LoadLevel may place the board and raise that event before it returns. If a component is
// missing, no level is loaded.
void GameScene::Init() {
    GameScene::Instance();
    if (!poolManager || !pieceSpawner || !procession || !raycast) {
        platform::Log::Error("GameScene: the scene lacks one of its gameplay components");
        return;
    }
    poolManager->Initialize();
    procession->Initialize();
    pieceSpawner->Initialize();
    raycast->Initialize();
    LoadLevel(false);
}

void GameScene::OnDestroy() {
    if (shuffleSequence_.IsActive()) shuffleSequence_.Kill();
}

// Reload with false keeps the level number, true moves it on by one. The event goes out before the
// number is raised.
void GameScene::LoadLevel(bool next) {
    framework::EventBus::TriggerEvent(framework::GameEventId::LevelLoaded);
    if (next) LocalData::SetLevel(LocalData::GetLevel() + 1);
    // Nothing of the level before may act on the next one, nor a tap reach an empty board.
    if (procession) procession->CancelAll();
    if (shuffleSequence_.IsActive()) shuffleSequence_.Kill();
    if (pieceSpawner) pieceSpawner->StopSpawnAnim();
    Raycast::canClick = false;
    if (poolManager) poolManager->DespawnAll();

    GameHost& host = GameHost::Current();
    // In reward mode with the welcome still to be shown, the board is placed at once, without the
    // cut scene.
    if (host.IsRewardMode() && LocalData::GetGuideWelcome()) {
        PlaceLevel();
        return;
    }
    host.OpenView(ViewRoot::Toast, "CutScenesView", false,
                  [self = platform::Handle<GameScene>(this)](framework::ViewState state) {
                      if (GameScene* s = self.get()) s->OnCutScenesViewState(state);
                  });
}

void GameScene::OnCutScenesViewState(framework::ViewState state) {
    // Other states of the view are ignored, so the board is built only when the cut scene reports
    // its work done.
    if (state == framework::ViewState::BusinessCompleted) PlaceLevel();
}

// The board comes before the events, so listeners find the new tiles in place. The events follow
// even when no board could be placed.
void GameScene::PlaceLevel() {
    PlaceBoard(LocalData::GetLevel());
    LoadLevelEvent.Raise();
    LoadLevelCompleted();
}

bool GameScene::PlaceBoard(int level) {
    if (!pieceSpawner) return false;
    const auto& common = GameConfigs::gameCommon;
    if (pieceSpawner->Spawn(common.GetLevelConfig(level))) return true;

    const auto& list = common.fixedLevelConfig;
    const std::size_t n = list.size();
    // The search begins at the entry after the level's own and wraps round. With 5 entries and
    // level 3, start is 2 and the indices tried are 3, 4, 0, 1, 2; level 7 gives start 1. For an
    // empty list the divisor becomes 1, which avoids a division by zero, and the loop does not
    // run.
    const std::size_t start = level >= 1 ? static_cast<std::size_t>(level - 1) % (n ? n : 1) : 0;
    for (std::size_t step = 1; step <= n; ++step) {
        const framework::LevelEntry& entry = list[(start + step) % n];
        std::optional<framework::LevelConfig> board = framework::LevelPacking::Decode(entry.levelConfig);
        if (board && pieceSpawner->Spawn(*board)) {
            platform::Log::Warning("Level " + std::to_string(level) + " is played with the board of level entry " +
                                   std::to_string(entry.id));
            return true;
        }
    }
    platform::Log::Error("No level of the list can be played; the board stays empty");
    // Count and list are emptied together, so the props find no tiles to walk.
    PieceSpawner::allCt = 0;
    pieceSpawner->allPiece.clear();
    return false;
}

void GameScene::LoadLevelCompleted() {
    LoadLevelCompletedEvent.Raise();
    GameHost::Current().Track(framework::AnalyticsEvents::game_level_enter, LocalData::GetLevel());
    CheckRateUs();
    CheckGuideGame();
}

// The flag means the prompt is still owed. It is cleared before the view opens, so playing the
// same level again does not ask twice.
void GameScene::CheckRateUs() {
    if (LocalData::GetLevel() != GameConfigs::gameCommon.rateConfig.rateLevel || !LocalData::GetRateUs()) return;
    LocalData::SetRateUs(false);
    GameHost::Current().OpenView(ViewRoot::Reward, "RateUsView", false);
}

void GameScene::CheckGuideGame() {
    if (LocalData::GetLevel() != 1 || !LocalData::GetGuideGame()) return;
    // Cleared before the mask has loaded: a mask that fails to load is not tried again.
    LocalData::SetGuideGame(false);
    StartRoutine(ShowGuideMask(platform::AssetStore::Of(engine()).LoadAsync<platform::Template>(kGuideMaskAddress)));
}

// False covers both a missing tray and a refusal; the tray shows the toast for having nothing to
// take back.
bool GameScene::Back() { return procession && procession->BackToCheckerboard(); }

// Completes a triple for the player: finds a kind already in the tray that can reach three within
// the free places and moves the missing tiles in through AddToList. Returns false, with a toast,
// when no kind qualifies.
bool GameScene::Remove() {
    if (!procession || !pieceSpawner || procession->levelEnded()) return false;
    const bool couldClick = Raycast::canClick;
    Raycast::canClick = false;
    // Puts back the earlier value instead of true, so a refusal does not release taps that
    // something else was holding.
    auto refuse = [&](std::string text) {
        GameHost::Current().ShowToast(text, 1.0f);
        Raycast::canClick = couldClick;
        return false;
    };

    const int free = Procession::capacity - procession->EntryCount();
    if (free <= 0) return refuse(framework::LocalizedTexts::ToastProp::Remove());
    int inTray = 0;
    for (int r : procession->records) inTray += r;
    if (inTray == 0) return refuse(framework::LocalizedTexts::ToastProp::Remove1());

    int kind = -1;
    int need = 0;
    for (int k = 0; k < Procession::kKinds; ++k) {
        int have = procession->records[static_cast<std::size_t>(k)];
        if (have <= 0) continue;
        int missing = 3 - have;
        // Filling past the last place would lose the level. With 1 place free, a kind with one
        // tile misses 2 and is passed over, while a kind with two misses 1 and fits. Among kinds
        // that fit, the lowest index wins.
        if (missing > free) continue;
        if (missing > 0) {
            kind = k;
            need = missing;
        }
        break;
    }
    if (kind < 0) return refuse(framework::LocalizedTexts::ToastProp::Remove());

    // Copied: an entry may clear a triple, and the walk must not see the list change.
    auto tiles = pieceSpawner->allPiece;
    for (auto& h : tiles) {
        if (need == 0) break;
        Piece* p = h.get();
        // Handles of vanished tiles, other kinds and tiles already in the tray do not count
        // towards need.
        if (!p || p->Kind() != kind || p->gameObject().CompareTag(Piece::kTagTray)) continue;
        procession->AddToList(*p);
        --need;
    }
    // An entry can win or lose the level, which switches taps off; the old value may only return
    // if that did not happen.
    Raycast::canClick = couldClick && !procession->levelEnded();
    return true;
}

// Exchanges the places of the board tiles. Position and drawing order travel as one slot, and only
// the slots are shuffled, so transform i takes slot i and each place is filled once. Tray tiles
// are left out by OnBoard.
bool GameScene::Shuffle() {
    if (!pieceSpawner || (procession && procession->levelEnded())) return false;
    Raycast::canClick = false;
    shuffleSlots.clear();
    shuffleTransforms.clear();
    for (auto& h : pieceSpawner->allPiece) {
        Piece* p = h.get();
        if (!p || !p->OnBoard()) continue;
        shuffleSlots.push_back({Transform::Of(*p).position(), p->sortingOrder()});
        shuffleTransforms.emplace_back(&Transform::Of(*p));
    }
    ListExtensions::ShuffleList(shuffleSlots, engine().random());

    if (shuffleSequence_.IsActive()) shuffleSequence_.Complete();
    shuffleSequence_ = Tweens::NewSequence();
    for (std::size_t i = 0; i < shuffleTransforms.size(); ++i) {
        Transform* t = shuffleTransforms[i].get();
        if (!t) continue;
        // Copied into the callback by value, because a later Shuffle clears and refills
        // shuffleSlots.
        const ShuffleSlot slot = shuffleSlots[i];
        platform::Handle<Piece> tile(t->gameObject().GetComponent<Piece>());
        shuffleSequence_.InsertCallback(0, [tile, slot] {
            Piece* p = tile.get();
            if (!p) return;
            // Colliders are off for the whole flight, so tiles crossing each other at the centre
            // do not touch.
            SetCollider(*p, false);
            if (p->spriteRenderer) p->spriteRenderer->SetSortingOrder(slot.sortingOrder);
            // Its covering is worked out anew at its new place; until then nothing covers it.
            p->ClearOverlapSet();
            p->CheckColor();
        });
        // The tiles gather at the origin from 0.1 to 0.35 s and spread to their new places from
        // 0.4 to 0.65 s. The colliders return at 0.7 s, when the last move is over.
        shuffleSequence_.Insert(0.1, Tweens::Move(*t, platform::Vector3::zero(), 0.25));
        shuffleSequence_.Insert(0.4, Tweens::Move(*t, slot.pos, 0.25));
    }
    shuffleSequence_.InsertCallback(0.7, [self = platform::Handle<GameScene>(this)] {
        if (GameScene* s = self.get()) s->EnableShuffledColliders();
    });
    shuffleSequence_.OnComplete([self = platform::Handle<GameScene>(this)] {
        GameScene* s = self.get();
        // The level may have ended during the flight, and then taps have to stay off.
        if (s && !(s->procession && s->procession->levelEnded())) Raycast::canClick = true;
    });
    shuffleSequence_.SetLink(&gameObject());
    return true;
}

void GameScene::EnableShuffledColliders() {
    for (auto& h : shuffleTransforms)
        if (Transform* t = h.get())
            if (Piece* p = t->gameObject().GetComponent<Piece>()) SetCollider(*p, true);
}

}  // namespace game
