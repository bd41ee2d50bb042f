/*
 * Extends the common reward claim with a moving pointer that picks a multiplier. BindViews loads
 * the configuration, OnOpened starts the pointer, and each finished move starts the next in the
 * opposite direction while the reward text follows the slot underneath. A claim tap pauses the
 * pointer and reads its slot, and the base view carries that multiple through any ad to the
 * payout. A separate animation plays a list of multipliers on its own label.
 */
#include "rewards/claim/CollectChestView.h"

#include <algorithm>

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "framework/money/CurrencyFormat.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/SoundNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "rewards/claim/H5AdScenes.h"

namespace rewards {

using framework::AnalyticsEvents;
using framework::CurrencyFormat;
using framework::LocalData;
using platform::Handle;
using platform::Tweens;
using platform::media::Localization;
using platform::ui::RichText;

CollectChestView::CollectChestView()
    : RewardClaimView(Settings{
          framework::SoundNames::bonusShow2,
          AnalyticsEvents::game_chest_adclick,
          AnalyticsEvents::game_chest_close,
          "chest_video",
          "chest_ins",
          H5AdScenes::ChestReplace,
          framework::CurrencyToastLevel::Level2,
          kOpenChestTrigger,
          kOpenChestTrigger,
          true,
          "Animator_CollectChestView",
      }) {}

void CollectChestView::BindViews() {
    RewardClaimView::BindViews();
    // Read before the binder check, so the reward, the free-claim limit and the multipliers are
    // there even when the view has no binder. The base view binds first, ahead of DrawAmount and
    // VideoFree, which depend on this copy.
    config = framework::GameConfigs::gameReward.comboChest;
    multipleValue = config.multipleValue;
    if (!binder) return;
    pointer_ = binder->GetObj<platform::ui::RectTransform>("RecTrans_Image_Pointer");
    multiples_ = binder->GetObj<platform::ui::RectTransform>("RecTrans_Multiples");
}

void CollectChestView::OnOpening() {
    result = LocalData::GetChestChessCount() + 1;
    LocalData::SetChestChessCount(result);
    sdk::Analytics::Track(AnalyticsEvents::game_chest_show, sdk::TrackArgs{"result", result});
}

double CollectChestView::DrawAmount() { return config.GetReward(engine().random()); }

void CollectChestView::ShowAmount() {
    // Shows the plain amount without an icon; once the pointer moves, ShowPointerReward overwrites
    // the same text with the multiplied cash amount.
    if (binder) binder->SetText<RichText>("TMP_Reward", Localization::ToText(amount));
}

int CollectChestView::FreeClaimsUsed() const { return LocalData::GetChestAdVideoFree(); }
void CollectChestView::SetFreeClaimsUsed(int used) { LocalData::SetChestAdVideoFree(used); }

float CollectChestView::TakeClaimMultiplier() {
    // The pointer stops before its slot is read, so the multiple paid is the one on display at the
    // tap. Nothing here restarts it after a failed video, so another tap gets the same multiple.
    StopPointer();
    return GetPointerMultiple();
}

void CollectChestView::OnCloseTapped() {
    // Runs before a possible interstitial, so the pointer rests and the buttons stay disabled
    // while that ad is up.
    StopPointer();
    for (auto* b : {closeButton, claimButton, h5ClaimButton})
        if (b) b->SetInteractable(false);
}

void CollectChestView::StartPointer() {
    if (multiples_) {
        const std::size_t slots = multiples_->childCount();
        if (slots > multipleValue.size())
            platform::Log::Error("CollectChestView: " + std::to_string(slots) +
                                 " multiplier slots for " + std::to_string(multipleValue.size()) +
                                 " multipliers");
        // Stops at the shorter of the two lists: with five slots and three multipliers the first
        // three slots get labels and the others keep their text.
        for (std::size_t i = 0; i < slots && i < multipleValue.size(); ++i)
            if (auto* label = multiples_->GetChild(i)
                                  .gameObject()
                                  .GetComponentInChildren<platform::ui::Label>(true))
                // Appended, not prefixed: GCC 12 at -O3 misreads "x" + text as an overlapping copy.
                label->SetText(std::string("x").append(Localization::ToText(multipleValue[i])));
    }
    if (!pointer_) return;
    Handle<CollectChestView> self(this);
    // From a start at x 0, this move covers 250 in 0.8 seconds and a full swing covers 500 in 1.6,
    // so the speed stays at 312.5 per second. Changing one duration alone would make the pointer
    // change pace after the first move.
    pointerTween_ = Tweens::LocalMoveX(*pointer_, kPointerReach, kFirstMoveSeconds)
                        .OnUpdate([self] {
                            if (auto* v = self.get()) v->ShowPointerReward();
                        })
                        .OnComplete([self] {
                            if (auto* v = self.get()) v->MovePointer(-kPointerReach, kSwingSeconds);
                        });
}

void CollectChestView::MovePointer(float target, float duration) {
    if (!pointer_) return;
    Handle<CollectChestView> self(this);
    // Replaces the finished tween, so that StopPointer acts on the move now running. The
    // completion negates the target, giving -250, 250, -250 and so on until the tween is paused.
    pointerTween_ = Tweens::LocalMoveX(*pointer_, target, duration)
                        .OnUpdate([self] {
                            if (auto* v = self.get()) v->ShowPointerReward();
                        })
                        .OnComplete([self, target, duration] {
                            if (auto* v = self.get()) v->MovePointer(-target, duration);
                        });
}

// Pausing leaves the pointer where it is and keeps the move from completing, so no further swing
// is started.
void CollectChestView::StopPointer() { pointerTween_.Pause(); }

void CollectChestView::ShowPointerReward() {
    if (binder)
        binder->SetText<RichText>("TMP_Reward",
                                  CurrencyFormat::FormatWithIcon(amount * GetPointerMultiple(),
                                                                 CurrencyFormat::kCashType));
}

float CollectChestView::GetPointerMultiple() const {
    if (multipleValue.empty()) {
        platform::Log::Error("CollectChestView: no multipliers configured; paying x1");
        return 1;
    }
    // Without a pointer x is 0, which falls in slot 2.
    const float x = pointer_ ? pointer_->localPosition().x : 0;
    int index = 0;
    // The thresholds rise, so the last one exceeded decides. At x 0 the pointer is past -175 and
    // -70 but not 69, giving slot 2; at 250 it is past all four, giving slot 4. The comparison is
    // strict, so exactly 69 still counts as slot 2.
    for (int i = 0; i < 4; ++i)
        if (x > kSlotThresholds[i]) index = i + 1;
    // Keeps the index inside a shorter list: with three multipliers, slots 3 and 4 both use the
    // last one, index 2.
    index = std::clamp(index, 0, static_cast<int>(multipleValue.size()) - 1);
    return multipleValue[static_cast<std::size_t>(index)];
}

void CollectChestView::MultipleValueAnim(const std::vector<float>& values) {
    if (!binder) return;
    auto* label = binder->GetObj<RichText>("TMP_Multiple");
    auto* reward = binder->GetObj<RichText>("TMP_Reward");
    if (!label || !reward) return;
    label->gameObject().SetActive(true);
    platform::Transform& lt = platform::Transform::Of(label->gameObject());
    platform::Transform& rt = platform::Transform::Of(reward->gameObject());
    // Ends an earlier run first, so that two sequences do not animate the same label and reward
    // text together.
    labelSequence_.Kill();
    labelSequence_ = Tweens::NewSequence();
    Handle<CollectChestView> self(this);
    Handle<RichText> labelHandle(label);
    for (float t : values) {
        // The multiplier is captured by value because the callbacks run after this loop has ended.
        // Each round resets text, alpha and scale, since the round before left the label faded
        // out.
        labelSequence_.AppendCallback([labelHandle, t] {
            if (auto* l = labelHandle.get()) {
                l->SetText(std::string("x").append(Localization::ToText(t)));
                l->SetAlpha(1);
                platform::Transform::Of(l->gameObject()).SetLocalScale({0, 0, 0});
            }
        });
        // The tweens of one value add up to 0.65 seconds, so a list of three plays for 1.95
        // seconds.
        labelSequence_.Append(Tweens::Scale(lt, 3.0f, 0.15))
            .Append(Tweens::Scale(lt, 0.8f, 0.05))
            .Append(Tweens::Scale(lt, 1.5f, 0.1))
            .Append(Tweens::Scale(lt, 1.0f, 0.1))
            .Append(Tweens::Fade(
                [labelHandle] {
                    auto* l = labelHandle.get();
                    return l ? l->alpha() : 0.0f;
                },
                [labelHandle](float a) {
                    if (auto* l = labelHandle.get()) l->SetAlpha(a);
                },
                0, 0.1, label))
            .AppendCallback([self, t] {
                // Each value multiplies the unchanged amount, not the previous result: an amount
                // of 2 with the values 2 and 3 shows 4 and then 6.
                if (auto* v = self.get())
                    v->binder->SetText<RichText>(
                        "TMP_Reward",
                        CurrencyFormat::FormatWithIcon(v->amount * t, CurrencyFormat::kCashType));
            })
            .Append(Tweens::Scale(rt, 1.3f, 0.1))
            .Append(Tweens::Scale(rt, 1.0f, 0.05));
    }
}

}  // namespace rewards
