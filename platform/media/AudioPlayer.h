#pragma once
// Music and sound effects by clip name, with the two switches of the settings
// screen. Clips are made at load (ToneSynth): each name added gets its own tone.
// Music asked for while the music switch is off is remembered and starts when the
// switch comes on; sounds asked for while the sound switch is off are dropped.
// A name never added is logged once and plays nothing.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/ToneSynth.h"

namespace platform::media {

class AudioPlayer {
public:
    static constexpr float kDefaultMusicVolume = 0.5f;
    static constexpr float kDefaultSoundVolume = 1.0f;

    virtual ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;

    // The process's player, used from the main thread: a silent player (that
    // keeps what it is asked) until the app installs its own.
    static AudioPlayer& Shared();
    // Replaces the shared player; returns the one it replaces.
    static std::unique_ptr<AudioPlayer> InstallShared(std::unique_ptr<AudioPlayer> player);

    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Makes a clip for each name not already there.
    void AddClips(const std::vector<std::string>& names, ClipKind kind);
    bool HasClip(std::string_view name) const { return clips_.contains(name); }

    void PlayMusic(std::string_view name, bool loop = true);
    void StopMusic();
    void PlaySound(std::string_view name);

    void SetMusicOn(bool on);
    void SetSoundOn(bool on);
    bool MusicOn() const { return musicOn_; }
    bool SoundOn() const { return soundOn_; }
    // The music last asked for (empty after StopMusic), heard or not.
    const std::string& CurrentMusic() const { return music_; }
    // True while the current music is meant to be heard.
    bool MusicAudible() const { return musicOn_ && !music_.empty(); }

protected:
    struct Clip {
        ClipKind kind;
        std::vector<std::uint8_t> wav;
    };
    AudioPlayer() = default;

    virtual void ClipAdded(const std::string& name, const Clip& clip) = 0;
    virtual void StartMusic(const std::string& name, bool loop) = 0;
    virtual void HaltMusic() = 0;
    virtual void StartSound(const std::string& name) = 0;
    // Every play request with whether it is heard (the null player keeps them).
    virtual void Requested(ClipKind, const std::string&, bool) {}

private:
    bool Known(std::string_view name);

    std::map<std::string, Clip, std::less<>> clips_;
    std::set<std::string, std::less<>> reported_;
    std::string music_;
    bool musicLoop_ = true;
    bool musicOn_ = true;
    bool soundOn_ = true;
};

}  // namespace platform::media
