#pragma once
// The tray of seven places below the board. A tile enters directly behind the tiles
// of its kind and the tray slides every tile to its place; three of a kind clear, the
// combo display counts the clear and, in reward mode, the clear pays out. After every
// entry the tray checks for the end of the level: a full tray without a triple loses,
// an empty board wins. A level ends once; from then until the next level is placed the
// tray takes no tile and gives none back.

#include <array>
#include <functional>
#include <vector>

#include "game/tray/PieceInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace game {

class Procession : public platform::Component {
public:
    static constexpr int capacity = 7;
    static constexpr int kKinds = 40;
    // How long the won level stays on screen before its view opens.
    static constexpr double kWinViewDelay = 1.0;

    platform::Transform* Crates = nullptr;
    // The place markers, from the first place; one more than the capacity.
    std::vector<platform::Transform*> CrateList;
    std::vector<PieceInfo> piecesInfoList;
    std::array<int, kKinds> records{};
    platform::Sequence queueSequence;
    platform::Sequence clearSequence;

    void Initialize();
    void ResetTray();
    void AddToList(Piece& piece);
    void UpdateQueueState(std::function<void()> callback);
    // Clears the lowest kind with three in the tray; false when there is none.
    bool ThreeDisappear();
    void ClearTriple(std::vector<PieceInfo> triple);
    bool CheckFail();
    bool BackToCheckerboard();

    // Won or lost, until the next level is placed.
    bool levelEnded() const { return levelEnded_; }
    // Entries in the tray, not counting a tile on its way back to the board.
    int EntryCount() const;
    // Stops every slide, clear, return and pending win view of the level (a new level
    // is on its way); nothing they would still have done happens.
    void CancelAll();

    void OnDestroy() override;

private:
    // Finishes every slide still running and clears every triple still waiting, so a
    // new entry is counted against the tray as it will stand.
    void SettlePending();
    void Won();
    void Lost();
    void PayOut(const std::vector<PieceInfo>& triple);

    std::vector<platform::Sequence> pendingSlides_;  // slides that end in ThreeDisappear
    platform::Sequence backSequence_;
    platform::RoutineHandle winDelay_;
    bool levelEnded_ = false;
};

}  // namespace game
