#pragma once
// The desktop audio player on SDL_mixer. When no audio device opens (a machine
// without sound), it logs once and keeps working silently with the same switches.

#include <map>
#include <memory>

#include "platform/media/AudioPlayer.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform::media {

class SdlAudioPlayer final : public AudioPlayer {
public:
    SdlAudioPlayer();
    ~SdlAudioPlayer() override;

    bool DeviceOpen() const { return open_; }
    // What SDL_mixer is doing now (false without a device).
    bool MusicPlayingNow() const;
    int SoundsPlayingNow() const;

protected:
    void ClipAdded(const std::string& name, const Clip& clip) override;
    void StartMusic(const std::string& name, bool loop) override;
    void HaltMusic() override;
    void StartSound(const std::string& name) override;

private:
    bool audioStarted_ = false;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::map<std::string, Mix_Music*, std::less<>> music_;
};

}  // namespace platform::media
