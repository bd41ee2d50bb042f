/*
 * Supplies the level-pass figures, texts and stored progress to the claim flow of RewardClaimView,
 * which handles the buttons and the payment. BindViews copies the configuration and fixes the
 * level to move to; the amount, the multiplied texts and the free-claim limit all rest on that
 * copy. The claim stores the level together with its credit, and Close then asks the running game
 * scene to load it.
 */
#include "rewards/claim/WinView.h"

#include "framework/config/GameConfigs.h"
#include "framework/data/LocalData.h"
#include "framework/money/CurrencyFormat.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/SoundNames.h"
#include "game/scene/GameScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/Localization.h"
#include "platform/ui/RichText.h"
#include "rewards/claim/H5AdScenes.h"

namespace rewards {

using framework::AnalyticsEvents;
using framework::CurrencyFormat;
using framework::LocalData;
using platform::ui::RichText;

WinView::WinView()
    : RewardClaimView(Settings{
          framework::SoundNames::levelSuccess,
          AnalyticsEvents::game_suc_adclick,
          AnalyticsEvents::game_suc_close,
          "pass_video",
          "pass_ins",
          H5AdScenes::LevelPassReplace,
          framework::CurrencyToastLevel::Level3,
          kCloseTrigger,
          kCloseTrigger,
          true,
          "Animator_WinView",
      }) {}

// Must run before the amount is drawn or shown, since DrawAmount, VideoFree and InsSwitch read
// config and ShowAmount reads multiply; before it, multiply is 0.
void WinView::BindViews() {
    RewardClaimView::BindViews();
    // Fixed once as an absolute number: a player at level 7 gets 8, and storing 8 twice still
    // leaves 8, where adding one at each store would skip a level.
    nextLevel_ = LocalData::GetLevel() + 1;
    config = framework::GameConfigs::gameReward.passLevel;
    multiply = config.multiply;
}

double WinView::DrawAmount() { return config.GetReward(engine().random()); }

void WinView::ShowAmount() {
    if (!binder) return;
    // With an amount of 10 and a multiplier of 3, the plain text shows 10 and both button texts
    // show 30, the sum TakeClaimMultiplier leads to.
    const std::string multiplied =
        CurrencyFormat::FormatWithIcon(amount * multiply, CurrencyFormat::kCashType);
    binder->SetText<RichText>("TMP_Reward",
                              CurrencyFormat::FormatWithIcon(amount, CurrencyFormat::kCashType));
    binder->SetText<RichText>("TMP_MulReward", multiplied);
    binder->SetText<RichText>("TMP_H5MulReward", multiplied);
    binder->SetText<RichText>("TMP_Double",
                              std::string("X").append(platform::media::Localization::ToText(multiply)));
}

int WinView::FreeClaimsUsed() const { return LocalData::GetPassAdVideoFree(); }
void WinView::SetFreeClaimsUsed(int used) { LocalData::SetPassAdVideoFree(used); }

sdk::TrackArgs WinView::EventArgs() const { return sdk::TrackArgs{"level", LocalData::GetLevel()}; }

void WinView::OnOpened() {
    platform::Log::Info(std::string("WinView useWebAd: ") + (useWebAd ? "true" : "false"));
}

void WinView::StoreProgress() { LocalData::SetLevel(nextLevel_); }

void WinView::Close() {
    // A second call must not load the level again.
    if (closed()) return;
    RewardClaimView::Close();
    // The claim stored the passed level with its credit; only a store that refused that
    // transaction still holds the level played.
    if (LocalData::GetLevel() < nextLevel_) LocalData::SetLevel(nextLevel_);
    // Only a scene that is running loads the next level; making one here would build
    // an empty scene without its board.
    if (auto* scene = platform::Engine::Current().FindObjectOfType<game::GameScene>())
        scene->LoadLevel(false);
    else
        platform::Log::Error("WinView: no game scene to load the next level");
}

}  // namespace rewards
