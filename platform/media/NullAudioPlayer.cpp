/*
 * Picks out of the kept requests the sounds asked for while their switch was on, repeats included.
 */
#include "platform/media/NullAudioPlayer.h"

namespace platform::media {

std::vector<std::string> NullAudioPlayer::SoundsHeard() const {
    std::vector<std::string> names;
    for (const Request& r : requests_)
        if (r.kind == ClipKind::Sound && r.audible) names.push_back(r.name);
    return names;
}

}  // namespace platform::media
