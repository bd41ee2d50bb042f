/*
 * Runs the tray: a board tile enters through AddToList, takes a place beside its own kind and
 * slides there, and when the slide ends a full triple is cleared. records counts tiles by kind and
 * piecesInfoList holds them in slot order. A tile going back leaves the count at once but the list
 * only when its tween ends. Counts are changed at once while clearing waits for tweens, so
 * SettlePending finishes owed clears before the next tile enters. CheckFail decides the level, and
 * levelEnded_ then locks the tray until ResetTray.
 */
#include "game/tray/Procession.h"

#include <algorithm>

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "framework/events/CurrencyToastLevel.h"
#include "framework/events/EventBus.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/LocalizedTexts.h"
#include "framework/text/SoundNames.h"
#include "game/board/PieceSpawner.h"
#include "game/combo/ComboShow.h"
#include "game/core/GameHost.h"
#include "platform/media/AudioPlayer.h"
#include "game/economy/CurrencyManager.h"
#include "game/input/Raycast.h"
#include "game/scene/GameScene.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/tween/Tweens.h"

namespace game {

using framework::PieceType;
using platform::Sequence;
using platform::Transform;
using platform::Tweens;
using platform::Vector3;

namespace {

// A slide starts 0.1 s into its sequence and lasts 0.2 s, so a triple begins to clear 0.3 s after
// its last tile entered.
constexpr double kSlideStart = 0.1;
constexpr double kSlideSeconds = 0.2;
constexpr float kTrayScale = 0.5f;
constexpr double kBackSeconds = 0.3;
const Vector3 kTrayRotation{0, 0, -90};

void SetCollider(Piece& piece, bool on) {
    if (!piece.boxCollider2D) return;
    piece.boxCollider2D->SetEnabled(on);
    piece.boxCollider2D->SetIsTrigger(on);
}

// The action is taken by value, so the coroutine keeps it alive through the wait.
platform::Routine AfterSeconds(double seconds, std::function<void()> action) {
    co_await platform::WaitForSeconds(seconds);
    if (action) action();
}

}  // namespace

// Must run before the first level is announced, or that level would begin without a reset.
void Procession::Initialize() {
    piecesInfoList.clear();
    GameScene::LoadLevelCompletedEvent.Add(platform::Delegate<>::Bind(this, &Procession::ResetTray));
}

void Procession::OnDestroy() {
    // The event list is static and outlives this component, so the binding has to be removed.
    GameScene::LoadLevelCompletedEvent.Remove(platform::Delegate<>::Bind(this, &Procession::ResetTray));
    CancelAll();
}

// Runs when the new board is placed. After a finished level levelEnded_ stays true until here, so
// entries and props are refused while the cut scene plays.
void Procession::ResetTray() {
    records.fill(0);
    piecesInfoList.clear();
    pendingSlides_.clear();
    levelEnded_ = false;
}

// Stops all that could still act on the tray later: the slide, the clear, the way back, older
// slides and the delayed win view. Loading a level calls it first, so that a callback of the old
// level does not clear or open anything in the new one.
void Procession::CancelAll() {
    for (Sequence* s : {&queueSequence, &clearSequence, &backSequence_})
        if (s->IsActive()) s->Kill();
    for (Sequence& s : pendingSlides_)
        if (s.IsActive()) s.Kill();
    pendingSlides_.clear();
    winDelay_.Stop();
}

// Four tiles and one on its way back count as 4, so the place of the returning tile is free at
// once for CheckFail and Remove.
int Procession::EntryCount() const {
    return static_cast<int>(std::count_if(piecesInfoList.begin(), piecesInfoList.end(),
                                          [](const PieceInfo& e) { return !e.returning; }));
}

// Brings the tray up to date as if all slides had ended. Without it a full tray whose triple is
// still sliding would hold capacity entries, and the next tile would make capacity + 1, which
// CheckFail takes as a loss.
void Procession::SettlePending() {
    if (queueSequence.IsActive() && !queueSequence.IsComplete()) queueSequence.Complete();
    // Older slides may still owe their triple (a newer slide took the place of the
    // current one); each may start another slide, so look again after every one.
    for (;;) {
        std::erase_if(pendingSlides_, [](const Sequence& s) { return !s.IsActive() || s.IsComplete(); });
        if (pendingSlides_.empty()) break;
        // Copied and taken off the list before it is completed: its callback works on the tray,
        // and each pass leaves one slide fewer, so the loop ends.
        Sequence oldest = pendingSlides_.front();
        pendingSlides_.erase(pendingSlides_.begin());
        oldest.Complete();
    }
    while (ThreeDisappear()) {
    }
}

// Takes a board tile into the tray. The tag test keeps a tile from entering twice. Counts, entry
// and tag change at once; only the movement and the clearing come later.
void Procession::AddToList(Piece& piece) {
    if (levelEnded_ || !piece.gameObject().CompareTag(Piece::kTagBoard)) return;
    SettlePending();

    --PieceSpawner::allCt;
    ++records[static_cast<std::size_t>(piece.Kind())];

    std::size_t at = piecesInfoList.size();
    // Walks from the back to the last tile with the same ID and inserts behind it, or at the end
    // if there is none. With A B B C in the tray, a new B finds index 2 and goes in at 3, giving A
    // B B B C.
    for (std::size_t i = piecesInfoList.size(); i-- > 0;) {
        const PieceInfo& e = piecesInfoList[i];
        if (e.piece && e.piece->ID == piece.ID) {
            at = i + 1;
            break;
        }
    }
    Transform& t = Transform::Of(piece);
    // Position, rotation and drawing order are recorded before the slide moves the tile;
    // BackToCheckerboard returns it to exactly these.
    piecesInfoList.insert(piecesInfoList.begin() + static_cast<std::ptrdiff_t>(at),
                          PieceInfo(&piece, t.position(), t.eulerAngles(), piece.sortingOrder()));

    piece.CollectAnim();
    piece.gameObject().SetTag(Piece::kTagTray);
    // A tray tile is covered by nothing; what it covered hears it leave.
    piece.ClearOverlapSet();
    UpdateQueueState([self = platform::Handle<Procession>(this)] {
        if (Procession* p = self.get()) p->ThreeDisappear();
    });
    // Judged now, not at the end of the slide, so a triple just completed still fills three places
    // in the count.
    CheckFail();
}

// Slides each counted entry to the marker of its slot. The callback, if given, runs when the slide
// completes and is how a new tile gets its triple checked.
void Procession::UpdateQueueState(std::function<void()> callback) {
    queueSequence = Tweens::NewSequence();
    std::size_t slot = 0;
    for (PieceInfo& e : piecesInfoList) {
        if (e.returning) continue;
        Piece* piece = e.piece.get();
        // The slot is used up even when the tile is gone, so the entries behind it keep places
        // that match their order.
        std::size_t place = slot++;
        if (!piece || CrateList.empty()) continue;
        Transform& t = Transform::Of(*piece);
        // An entry beyond the last marker shares that marker: with 4 markers, a fifth entry also
        // goes to index 3. The test for an empty list above keeps size() - 1 from wrapping round.
        Transform* marker = CrateList[std::min(place, CrateList.size() - 1)];
        if (marker) queueSequence.Insert(kSlideStart, Tweens::Move(t, marker->position(), kSlideSeconds));
        queueSequence.Insert(kSlideStart, Tweens::Scale(t, kTrayScale, kSlideSeconds));
        queueSequence.Insert(kSlideStart, Tweens::Rotate(t, kTrayRotation, kSlideSeconds, platform::RotateMode::Fast));
        if (piece->spriteRenderer) piece->spriteRenderer->SetSortingLayerName(Piece::kLayerTray);
    }
    // Read before the move below, after which the state of callback is no longer known.
    const bool owesTriple = static_cast<bool>(callback);
    queueSequence.OnComplete([callback = std::move(callback)] {
        platform::media::AudioPlayer::Shared().PlaySound(framework::SoundNames::tileMove);
        if (callback) callback();
    });
    queueSequence.SetLink(&gameObject());
    // The next call overwrites queueSequence, so a slide that owes a check is also kept here,
    // where SettlePending and CancelAll can reach it.
    if (owesTriple) pendingSlides_.push_back(queueSequence);
}

// Takes one triple off the tray, of the lowest kind that has three, and returns whether it did.
// Counts and entries are changed before the animation starts, so other code sees the places as
// free at once.
bool Procession::ThreeDisappear() {
    int kind = -1;
    for (int k = 0; k < kKinds; ++k)
        if (records[static_cast<std::size_t>(k)] > 2) {
            kind = k;
            break;
        }
    if (kind < 0) return false;

    std::vector<PieceInfo> triple;
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < piecesInfoList.size() && triple.size() < 3; ++i) {
        const PieceInfo& e = piecesInfoList[i];
        if (!e.returning && e.piece && e.piece->Kind() == kind) {
            triple.push_back(e);
            places.push_back(i);
        }
    }
    if (triple.size() != 3) {
        // The count and the entries disagree: trust the entries.
        platform::Log::Error("Tray count of kind " + std::to_string(kind) + " is " +
                             std::to_string(records[static_cast<std::size_t>(kind)]) + " but " +
                             std::to_string(triple.size()) + " tiles are there");
        records[static_cast<std::size_t>(kind)] = static_cast<int>(triple.size());
        return false;
    }
    records[static_cast<std::size_t>(kind)] -= 3;
    // Erased from the back, so the earlier indices stay valid. For places 1, 2, 3, erasing 1 first
    // would move the tile at 2 down to 1.
    for (std::size_t i = places.size(); i-- > 0;)
        piecesInfoList.erase(piecesInfoList.begin() + static_cast<std::ptrdiff_t>(places[i]));
    ClearTriple(std::move(triple));
    return true;
}

void Procession::ClearTriple(std::vector<PieceInfo> triple) {
    // The clear runs beside play: whatever held taps before still holds them after.
    if (clearSequence.IsActive() && !clearSequence.IsComplete()) clearSequence.Complete();
    clearSequence = Tweens::NewSequence();
    // Appended, the three animations follow one another, and the remaining tiles close up only
    // after the last.
    for (const PieceInfo& e : triple)
        if (Piece* p = e.piece.get()) clearSequence.Append(p->DisappearAnim());
    clearSequence.OnComplete([self = platform::Handle<Procession>(this)] {
        // Closing the gap brings no new tile, so this slide owes no triple and passes no callback.
        if (Procession* p = self.get()) p->UpdateQueueState(nullptr);
    });
    clearSequence.SetLink(&gameObject());

    framework::EventBus::TriggerEvent(framework::GameEventId::TilesMatched);
    if (!GameHost::Current().IsRewardMode()) return;
    PayOut(triple);
}

// Needs a non-empty triple. Cash and chest tiles open a view and pay nothing here; other kinds pay
// a drawn reward times the combo, so 0.5 at combo 3 gives 1.5. If the first tile is gone, the
// triple is paid as an ordinary one.
void Procession::PayOut(const std::vector<PieceInfo>& triple) {
    GameHost& host = GameHost::Current();
    const Piece* first = triple.front().piece.get();
    const auto kind = first ? first->ID : PieceType::Piece_1;
    if (kind == PieceType::Piece_Cash) {
        host.OpenView(ViewRoot::Reward, "CollectCashChessView", true);
        return;
    }
    if (kind == PieceType::Piece_Chest) {
        host.OpenView(ViewRoot::Reward, "CollectChestView", true);
        return;
    }
    double reward = framework::GameConfigs::gameReward.normalChess.GetReward(engine().random());
    double amount = reward * ComboShow::curComboCount;
    // The middle tile's place is read now and captured by value, since the tiles may have vanished
    // when the callback runs.
    Vector3 from = triple.size() > 1 && triple[1].piece ? Transform::Of(*triple[1].piece).position() : Vector3{};
    CurrencyManager::AddCurrency(0, amount, [from, amount] {
        Vector3 at = from;
        if (platform::Camera* board = platform::Camera::main()) {
            // Board and UI have different world spaces, so the point goes through screen
            // coordinates. Without a canvas the screen point is used, and without a main camera
            // the board point.
            Vector3 screen = board->WorldToScreenPoint(from);
            platform::ui::Canvas* ui = GameHost::Current().UiCanvas();
            at = ui ? ui->ScreenToWorld(screen.xy()) : screen;
        }
        framework::EventBus::TriggerEvent<framework::CurrencyToastLevel, Vector3, double>(
            framework::GameEventId::CurrencyGained, framework::CurrencyToastLevel::Level1, at, amount);
    });
}

// A tray exactly full is lost only if no kind has three, since a triple is about to free places.
// Above capacity it is lost in any case. Below it, an empty board wins at once, before the last
// triple has cleared. True means lost; a win returns false.
bool Procession::CheckFail() {
    const int entries = EntryCount();
    bool lost = false;
    if (entries == capacity) {
        lost = std::all_of(records.begin(), records.end(), [](int r) { return r < 3; });
    } else if (entries > capacity) {
        lost = true;
    } else if (PieceSpawner::allCt == 0) {
        Won();
        return false;
    }
    if (!lost) return false;
    Lost();
    return true;
}

void Procession::Won() {
    // The first verdict stands; a later one neither tracks nor opens a view.
    if (levelEnded_) return;
    levelEnded_ = true;
    Raycast::canClick = false;
    GameHost::Current().Track(framework::AnalyticsEvents::game_level_suc, framework::LocalData::GetLevel());
    // Kept in winDelay_, so that CancelAll can stop the view from opening over another level. The
    // mode is read when the delay ends.
    winDelay_ = StartRoutine(AfterSeconds(kWinViewDelay, [] {
        GameHost& host = GameHost::Current();
        if (host.IsRewardMode())
            host.OpenView(ViewRoot::Reward, "WinView", true);
        else
            host.OpenView(ViewRoot::Reward, "NormalWinView", false);
    }));
}

void Procession::Lost() {
    if (levelEnded_) return;
    levelEnded_ = true;
    Raycast::canClick = false;
    GameHost::Current().Track(framework::AnalyticsEvents::game_level_fail, framework::LocalData::GetLevel());
    GameHost::Current().OpenView(ViewRoot::Reward, "LoseView", false);
    if (EntryCount() > capacity) {
        // The entry past the last place leaves the tray and the count with it.
        std::size_t seen = 0;
        for (std::size_t i = 0; i < piecesInfoList.size(); ++i) {
            if (piecesInfoList[i].returning) continue;
            // Entries at slots 0 to capacity - 1 stay, and the one at slot capacity is taken out.
            // This is the rearmost tile, not necessarily the newest, because tiles are inserted
            // beside their own kind.
            if (seen++ != static_cast<std::size_t>(capacity)) continue;
            if (Piece* p = piecesInfoList[i].piece.get()) {
                --records[static_cast<std::size_t>(p->Kind())];
                p->gameObject().SetActive(false);
            }
            piecesInfoList.erase(piecesInfoList.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
}

// Sends back the rearmost counted tile, which need not be the one that entered last. No counted
// tile stands behind it, so there is no gap to close and no slide is started.
bool Procession::BackToCheckerboard() {
    if (levelEnded_) return false;
    auto last = std::find_if(piecesInfoList.rbegin(), piecesInfoList.rend(),
                             [](const PieceInfo& e) { return !e.returning && e.piece; });
    if (last == piecesInfoList.rend()) {
        GameHost::Current().ShowToast(framework::LocalizedTexts::ToastProp::Back(), 1.0f);
        return false;
    }
    Raycast::canClick = false;
    PieceInfo& entry = *last;
    Piece& piece = *entry.piece;
    // Undoes the two count changes of AddToList, so the win test again waits for this tile.
    ++PieceSpawner::allCt;
    --records[static_cast<std::size_t>(piece.Kind())];
    entry.returning = true;

    piece.gameObject().SetTag(Piece::kTagBoard);
    // Off until the tile has landed, when the completion callback below turns it on.
    SetCollider(piece, false);
    if (piece.spriteRenderer) {
        piece.spriteRenderer->SetSortingOrder(entry.sortingOrder);
        // Back on the layer of its depth, as the board was built.
        piece.spriteRenderer->SetSortingLayerName(entry.position.z <= PieceSpawner::kGuideDepth ? Piece::kLayerGuide
                                                                                                : Piece::kLayerBoard);
    }
    Transform& t = Transform::Of(piece);
    if (backSequence_.IsActive() && !backSequence_.IsComplete()) backSequence_.Complete();
    backSequence_ = Tweens::NewSequence();
    backSequence_.Insert(0, Tweens::Move(t, entry.position, kBackSeconds));
    backSequence_.Insert(0, Tweens::Scale(t, 1.0f, kBackSeconds));
    backSequence_.Insert(0, Tweens::Rotate(t, entry.eulerAngles, kBackSeconds, platform::RotateMode::Fast));
    backSequence_.OnComplete([self = platform::Handle<Procession>(this), tile = platform::Handle<Piece>(&piece)] {
        Procession* p = self.get();
        if (!p) return;
        if (Piece* returned = tile.get()) SetCollider(*returned, true);
        // Matches both the flag and the tile, so an entry of the same tile that is not returning
        // is kept.
        std::erase_if(p->piecesInfoList,
                      [&](const PieceInfo& e) { return e.returning && e.piece.get() == tile.get(); });
        // The level can end while the tile is in flight, and then taps stay off.
        if (!p->levelEnded_) Raycast::canClick = true;
    });
    backSequence_.SetLink(&gameObject());
    return true;
}

}  // namespace game
