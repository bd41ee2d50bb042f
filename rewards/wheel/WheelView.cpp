/*
 * Runs the prize wheel for a single spin. The prize is drawn and stored before the wheel moves, so
 * the animation merely shows a result that is already decided. When the wheel stops, the drawn
 * sector opens its cash claim and the view plays its closing. OfferDrawnPrize opens the claim for
 * a stored prize without any wheel.
 */
#include "rewards/wheel/WheelView.h"

#include <cmath>

#include "framework/config/GameConfigs.h"
#include "framework/data/EncryptedPrefs.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/SoundNames.h"
#include "game/core/GameHost.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/AudioPlayer.h"
#include "platform/tween/Tweens.h"
#include "sdk/analytics/Analytics.h"

namespace rewards {

using platform::Handle;

void WheelView::BindViews() {
    binder_ = gameObject().GetComponent<framework::PrefabBinder>();
    if (!binder_) {
        platform::Log::Error("WheelView: no PrefabBinder on the view");
        return;
    }
    binder_->Init();
    Handle<WheelView> self(this);
    spinButton_ = binder_->SetButton<platform::ui::Button>("Button_Spin", [self] {
        if (auto* v = self.get()) v->OnSpinClick();
    });
    wheel_ = binder_->GetObj<platform::ui::RectTransform>("RecTrans_WheelItems");
    // The order of the sectors found here is the index that the configuration entries, the angles
    // and the drawn index all refer to.
    if (wheel_) items_ = wheel_->gameObject().GetComponentsInChildren<WheelItem>(true);
    animator_ = binder_->GetObj<platform::ui::Animator>("Animator_WheelView");
}

void WheelView::Start() {
    platform::media::AudioPlayer::Shared().PlaySound(framework::SoundNames::popup);
    BindViews();
    RefreshView();
    sdk::Analytics::Track(framework::AnalyticsEvents::redeem_spin_show);
}

void WheelView::RefreshView() {
    const auto& configured = framework::GameConfigs::wheel.wheelItemConfig;
    if (configured.size() != items_.size())
        platform::Log::Warning("WheelView: " + std::to_string(configured.size()) +
                               " wheel entries for " + std::to_string(items_.size()) + " sectors");
    // Stops at the shorter of the two lists, so surplus entries or sectors are left alone.
    for (std::size_t i = 0; i < configured.size() && i < items_.size(); ++i)
        items_[i]->Init(configured[i]);
}

void WheelView::OnSpinClick() {
    if (spun_ || closed()) return;
    sdk::Analytics::Track(framework::AnalyticsEvents::redeem_spin_go);
    platform::media::AudioPlayer::Shared().PlaySound(framework::SoundNames::click);
    Spin();
}

// z cancels out, so the stop does not depend on where the wheel rests. With z 30, angle 90, 5
// turns and jitter 4: 4 + 360 - 30 + (30 + 90 - 1800) = -1346, which is the same position as 94,
// the angle plus the jitter.
float WheelView::EndAngle(float z, int index, int jitter) const {
    return static_cast<float>(jitter) + 360.0f - z +
           (z + angles[static_cast<std::size_t>(index)] - turns * 360.0f);
}

void WheelView::Spin() {
    if (!wheel_ || spun_) return;
    const auto& wheel = framework::GameConfigs::wheel;
    // The index is later used on both lists, so it has to fit both.
    const auto lands = [this](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < items_.size() && static_cast<std::size_t>(i) < angles.size();
    };
    // Stays -1 if the draw does not take place, which lands() rejects.
    int index = -1;
    // The preset counter's move and the prize it draws stand or fall together.
    const bool stored = framework::EncryptedPrefs::Transaction([&] {
        index = wheel.PickWheelIndex(engine().random());
        if (lands(index)) wheel.SetDrawnPrize(wheel.wheelItemConfig[static_cast<std::size_t>(index)].value);
    });
    if (!lands(index)) {
        // Nothing to land on: the wheel stays still and the button stays on.
        platform::Log::Error("WheelView: no sector for wheel index " + std::to_string(index));
        return;
    }
    if (!stored) platform::Log::Error("WheelView: the store refused the drawn prize; it stands for this run only");
    // Set only once a sector is certain, so a failed draw leaves the spin unspent.
    spun_ = true;
    // One spin: the view ends when the wheel stops.
    BeginClosing();
    if (spinButton_) spinButton_->SetInteractable(false);
    // Brings the angle into 0 to 360: fmod turns -390 into -30, and adding 360 gives 330.
    float z = std::fmod(wheel_->localEulerAngles().z, 360.0f);
    if (z < 0) z += 360.0f;
    // Shifts only the resting place, by ten degrees at most; the prize follows the index, not the
    // final angle.
    const int jitter = engine().random().Range(-10, 10);
    const float end = EndAngle(z, index, jitter);
    Handle<WheelView> self(this);
    spin_ = platform::Tweens::NewSequence();
    spin_
        .Insert(0, platform::Tweens::LocalRotate(*wheel_, platform::Vector3(0, 0, end), duration,
                                                 platform::RotateMode::FastBeyond360)
                       .SetEase(platform::Ease::OutQuad))
        .SetLink(this)
        .OnComplete([self, index] {
            auto* v = self.get();
            if (!v) return;
            // The button stays off: the view is closing and its one spin is spent.
            v->items_[static_cast<std::size_t>(index)]->Settle();
            v->PlayClose(v->animator_);
        });
}

// With nothing stored it does nothing. The stored prize is read here, not cleared.
void WheelView::OfferDrawnPrize() {
    const auto prize = framework::GameConfigs::wheel.GetDrawnPrize();
    if (!prize) return;
    platform::Log::Info("WheelView: the prize " + std::to_string(*prize) + " drawn before is offered again");
    WheelItem::OpenClaim(*prize);
}

}  // namespace rewards
