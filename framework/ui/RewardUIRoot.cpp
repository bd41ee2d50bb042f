/*
 * Plays the popup sound through the shared audio player whenever a view is requested.
 */
#include "framework/ui/RewardUIRoot.h"

#include "framework/text/SoundNames.h"
#include "platform/media/AudioPlayer.h"

namespace framework {

void RewardUIRoot::OnViewRequested() {
    platform::media::AudioPlayer::Shared().PlaySound(SoundNames::popup);
}

}  // namespace framework
