/*
 * Hands the clip names to the audio player in two batches, since the clip kind is given per batch.
 */
#include "framework/text/SoundNames.h"

#include <string>
#include <vector>

#include "platform/media/AudioPlayer.h"

namespace framework {

void SoundNames::LoadInto(platform::media::AudioPlayer& player) {
    using platform::media::ClipKind;
    std::vector<std::string> sounds;
    // Compared as text, because != on two char pointers would compare addresses.
    for (const char* name : All)
        if (std::string_view(name) != bgmMusic) sounds.emplace_back(name);
    player.AddClips({bgmMusic}, ClipKind::Music);
    player.AddClips(sounds, ClipKind::Sound);
}

}  // namespace framework
