/*
 * Decides what should be heard and leaves the actual output to the subclass hooks. A play request
 * is checked against the known clips, reported through Requested whatever the switches say, and
 * only then started if its switch is on. The remembered music name and loop flag let the music
 * switch halt and start the same clip again.
 */
#include "platform/media/AudioPlayer.h"

#include "platform/core/Log.h"
#include "platform/media/NullAudioPlayer.h"

namespace platform::media {

AudioPlayer::~AudioPlayer() = default;

namespace {
std::unique_ptr<AudioPlayer>& SharedSlot() {
    static std::unique_ptr<AudioPlayer> shared = std::make_unique<NullAudioPlayer>();
    return shared;
}
}  // namespace

AudioPlayer& AudioPlayer::Shared() { return *SharedSlot(); }

std::unique_ptr<AudioPlayer> AudioPlayer::InstallShared(std::unique_ptr<AudioPlayer> player) {
    // Null installs a silent player, so the slot is never empty and Shared can dereference it
    // unchecked.
    if (!player) player = std::make_unique<NullAudioPlayer>();
    std::swap(SharedSlot(), player);
    return player;
}

void AudioPlayer::AddClips(const std::vector<std::string>& names, ClipKind kind) {
    for (const std::string& name : names) {
        if (clips_.contains(name)) continue;
        // The clip count before insertion serves as the slot: the first clip gets 0, the second 1.
        // Duplicates are skipped above and use up no slot.
        int slot = static_cast<int>(clips_.size());
        auto& clip = clips_[name] = Clip{kind, ToneSynth::Wav(ToneSynth::Samples(slot, kind))};
        ClipAdded(name, clip);
    }
}

bool AudioPlayer::Known(std::string_view name) {
    if (clips_.contains(name)) return true;
    if (reported_.emplace(name).second) Log::Error("Audio clip not found: \"" + std::string(name) + "\"");
    return false;
}

void AudioPlayer::PlayMusic(std::string_view name, bool loop) {
    if (!Known(name)) return;
    // The same clip with a different loop flag counts as a new request and starts again.
    bool same = music_ == name && musicLoop_ == loop;
    bool wasAudible = MusicAudible();
    music_ = std::string(name);
    musicLoop_ = loop;
    Requested(ClipKind::Music, music_, musicOn_);
    // Asking again for the music that plays does not restart it.
    if (!musicOn_ || (same && wasAudible)) return;
    StartMusic(music_, loop);
}

void AudioPlayer::StopMusic() {
    // Read before the name is cleared, since audibility depends on it. With the switch off the
    // output was already halted, so only the name is dropped.
    bool wasAudible = MusicAudible();
    music_.clear();
    if (wasAudible) HaltMusic();
}

void AudioPlayer::PlaySound(std::string_view name) {
    if (!Known(name)) return;
    std::string clip(name);
    Requested(ClipKind::Sound, clip, soundOn_);
    if (soundOn_) StartSound(clip);
}

void AudioPlayer::SetMusicOn(bool on) {
    // Setting the switch to its present value must not restart the music that is playing.
    if (on == musicOn_) return;
    musicOn_ = on;
    if (music_.empty()) return;
    if (on) StartMusic(music_, musicLoop_);
    else HaltMusic();
}

// Affects later requests only; a sound already started is not halted.
void AudioPlayer::SetSoundOn(bool on) { soundOn_ = on; }

}  // namespace platform::media
