/*
 * Two events drive the count: TilesMatched raises it and refills the countdown, LevelLoaded clears
 * it. Update drains the countdown and ends the combo when it runs out, unless a change in the
 * reward root has paused it. The count is static and outlives the component, so Start resets it
 * before subscribing. Widgets are optional, and the text and fill fields are set even when no
 * widget shows them.
 */
#include "game/combo/ComboShow.h"

#include <algorithm>

#include "framework/config/GameConfigs.h"
#include "framework/events/EventBus.h"
#include "framework/text/LocalizedTexts.h"
#include "framework/text/SoundNames.h"
#include "framework/ui/ViewCountNotifier.h"
#include "game/core/GameHost.h"
#include "platform/media/AudioPlayer.h"
#include "platform/core/Engine.h"
#include "platform/media/Localization.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"

namespace game {

using framework::EventBus;
using framework::GameEventId;

void ComboShow::Start() {
    comboConfig = framework::GameConfigs::gameCommon.comboConfig;
    ComboEnd();
    // Subscribers stay for the whole game: the handler lets go of a combo display that is gone.
    framework::ViewCountNotifier::SubscribeChildrenCountChanged(
        [self = platform::Handle<ComboShow>(this)](const std::string& root, int count) {
            if (ComboShow* c = self.get()) c->OnRootChildrenChanged(root, count);
        });
    // These delegates are bound to this component itself, so OnDestroy has to remove them with the
    // same binding.
    EventBus::AddListener(GameEventId::TilesMatched, platform::Delegate<>::Bind(this, &ComboShow::AddCombo));
    EventBus::AddListener(GameEventId::LevelLoaded, platform::Delegate<>::Bind(this, &ComboShow::ComboEnd));
    subscribed_ = true;
}

void ComboShow::OnDestroy() {
    if (subscribed_) {
        EventBus::RemoveListener(GameEventId::TilesMatched, platform::Delegate<>::Bind(this, &ComboShow::AddCombo));
        EventBus::RemoveListener(GameEventId::LevelLoaded, platform::Delegate<>::Bind(this, &ComboShow::ComboEnd));
    }
    if (comboSequence.IsActive()) comboSequence.Kill();
}

void ComboShow::AddCombo() {
    platform::media::AudioPlayer::Shared().PlaySound(framework::SoundNames::combo);
    ++curComboCount;
    if (curComboCount >= 2) SetShown(true);
    comboTimeLeft = comboConfig.comboDuration;
    // No colours set: the bar keeps the colour it has.
    if (!colors.empty()) {
        // With 5 combos per colour, counts 1 to 4 give index 0 and 5 to 9 give index 1. With 4
        // colours a count of 20 gives 4, which the clamp brings back to 3, the last one.
        int index = std::clamp(curComboCount / kCombosPerColour, 0, static_cast<int>(colors.size()) - 1);
        progressColor = colors[static_cast<std::size_t>(index)];
        if (TMP_ComboProgress) TMP_ComboProgress->SetColor(progressColor);
    }
    comboText = platform::media::Localization::FormatText(framework::LocalizedTexts::Script::Combo(),
                                                           {std::to_string(curComboCount)});
    if (TMP_Combo) TMP_Combo->SetText(comboText);
    if (TMP_ComboProgress) TMP_ComboProgress->SetText(comboText);
    ComboAnim();
}

void ComboShow::ComboAnim() {
    // Finishing the old shake first puts the group at its end scale; a new shake begun halfway
    // would start from a distorted size.
    if (comboSequence.IsActive() && !comboSequence.IsComplete()) comboSequence.Complete();
    if (!obj) return;
    comboSequence = platform::Tweens::NewSequence();
    comboSequence.Append(platform::Tweens::ShakeScale(platform::Transform::Of(*obj), 0.5, 0.5f, 10, 90, true));
}

void ComboShow::ComboEnd() {
    curComboCount = 0;
    comboTimeLeft = 0;
    SetShown(false);
}

void ComboShow::OnRootChildrenChanged(const std::string& rootName, int childCount) {
    // Changes in other roots are ignored and leave the pause as it is.
    if (rootName == kRewardRoot) paused = childCount > 0;
}

void ComboShow::Update() {
    if (paused) return;
    comboTimeLeft -= engine().time().deltaTime;
    // A duration of 0 (or less) has nothing to drain.
    fill = comboConfig.comboDuration > 0
               ? static_cast<float>(std::clamp(comboTimeLeft / comboConfig.comboDuration, 0.0, 1.0))
               : 0.0f;
    if (Image_ComboProgress) Image_ComboProgress->SetFillAmount(fill);
    // The time keeps falling below zero while no combo runs; the count test stops ComboEnd from
    // being called each frame then.
    if (curComboCount != 0 && comboTimeLeft < 0) ComboEnd();
}

void ComboShow::SetShown(bool shown) {
    if (obj) obj->SetActive(shown);
}

}  // namespace game
