/*
 * Plays clips through SDL_mixer. The constructor starts SDL audio and then opens the device,
 * recording each success in its own flag, and the destructor undoes just the steps that succeeded.
 * ClipAdded decodes a clip's WAV bytes twice, once as music and once as a sound, into two tables
 * keyed by name, where the Start methods look it up; an unknown name plays nothing. Without an
 * open device the tables stay empty and playback calls return early.
 */
#include "platform/media/SdlAudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/core/Log.h"

namespace platform::media {

SdlAudioPlayer::SdlAudioPlayer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("No sound, SDL audio failed to start: ") + SDL_GetError());
        return;
    }
    audioStarted_ = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("No sound, the audio device did not open: ") + Mix_GetError());
        return;
    }
    open_ = true;
    // Up to 16 sounds can overlap. When all channels are busy, a further StartSound plays nothing.
    Mix_AllocateChannels(16);
    Mix_VolumeMusic(static_cast<int>(std::lround(kDefaultMusicVolume * MIX_MAX_VOLUME)));
}

SdlAudioPlayer::~SdlAudioPlayer() {
    if (open_) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    // Clips are freed after playback has stopped and before the device closes.
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    for (auto& [name, music] : music_) Mix_FreeMusic(music);
    if (open_) Mix_CloseAudio();
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioPlayer::ClipAdded(const std::string& name, const Clip& clip) {
    if (!open_) return;
    // Every clip can be played either way. The bytes live in the base player for the
    // player's whole life, so music (which SDL_mixer streams from them) may keep
    // reading them.
    auto bytes = [&] { return SDL_RWFromConstMem(clip.wav.data(), static_cast<int>(clip.wav.size())); };
    // The 1 makes SDL_mixer close the stream, even when loading fails, so each load needs a fresh
    // one from bytes().
    if (Mix_Music* music = Mix_LoadMUS_RW(bytes(), 1)) music_[name] = music;
    else Log::Error("Cannot load music \"" + name + "\": " + Mix_GetError());
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(bytes(), 1)) {
        Mix_VolumeChunk(chunk, static_cast<int>(std::lround(kDefaultSoundVolume * MIX_MAX_VOLUME)));
        chunks_[name] = chunk;
    } else {
        Log::Error("Cannot load sound \"" + name + "\": " + Mix_GetError());
    }
}

void SdlAudioPlayer::StartMusic(const std::string& name, bool loop) {
    if (!open_) return;
    if (auto it = music_.find(name); it != music_.end()) Mix_PlayMusic(it->second, loop ? -1 : 1);
}

void SdlAudioPlayer::HaltMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudioPlayer::StartSound(const std::string& name) {
    if (!open_) return;
    // This count is of repeats, so 0 plays once, while Mix_PlayMusic above counts whole plays.
    if (auto it = chunks_.find(name); it != chunks_.end()) Mix_PlayChannel(-1, it->second, 0);
}

bool SdlAudioPlayer::MusicPlayingNow() const { return open_ && Mix_PlayingMusic() != 0; }
int SdlAudioPlayer::SoundsPlayingNow() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace platform::media
