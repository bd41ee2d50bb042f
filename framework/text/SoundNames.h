#pragma once
// The names of the game's sound clips.

#include <array>

namespace platform::media {
class AudioPlayer;
}

namespace framework {

struct SoundNames {
    static constexpr const char* bgmMusic = "bgmMusic";  // the background music
    static constexpr const char* bonusShow1 = "bonusShow1";
    static constexpr const char* bonusShow2 = "bonusShow2";
    static constexpr const char* click = "click";
    static constexpr const char* clickClose = "clickClose";
    static constexpr const char* combo = "combo";
    static constexpr const char* getMoney = "getMoney";
    static constexpr const char* levelFail = "levelFail";
    static constexpr const char* levelSuccess = "levelSuccess";
    static constexpr const char* numberSpin = "numberSpin";
    static constexpr const char* popup = "popup";
    static constexpr const char* tileDestroy = "tileDestroy";
    static constexpr const char* tileExplode = "tileExplode";
    static constexpr const char* tileMove = "tileMove";

    static constexpr std::array<const char*, 14> All{
        bgmMusic, bonusShow1, bonusShow2, click,       clickClose,  combo,       getMoney,
        levelFail, levelSuccess, numberSpin, popup,   tileDestroy, tileExplode, tileMove};

    // Gives the player a clip for every name: bgmMusic as music, the rest as sounds.
    static void LoadInto(platform::media::AudioPlayer& player);
};

}  // namespace framework
