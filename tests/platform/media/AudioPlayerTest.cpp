/*
 * Runs the recording audio player, the tone generator, the SDL player and the desktop haptics
 * through their public calls. Clips are registered by name and kind first, and later calls refer
 * to them by name. The recording player keeps its requests and counts music starts, so its tests
 * compare exact histories, while the SDL test asks what is playing at the moment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "platform/core/Log.h"
#include "platform/media/Haptics.h"
#include "platform/media/NullAudioPlayer.h"
#include "platform/media/SdlAudioPlayer.h"

namespace platform::media {
namespace {

using Request = NullAudioPlayer::Request;

class NullAudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        player.AddClips({"music"}, ClipKind::Music);
        player.AddClips({"click", "popup"}, ClipKind::Sound);
    }
    NullAudioPlayer player;
};

TEST_F(NullAudioPlayerTest, SoundSwitchDropsSoundsWhileOff) {
    player.PlaySound("click");
    player.SetSoundOn(false);
    player.PlaySound("popup");
    player.SetSoundOn(true);
    player.PlaySound("popup");
    EXPECT_EQ(player.SoundsHeard(), (std::vector<std::string>{"click", "popup"}));
    EXPECT_EQ(player.Requests()[1], (Request{ClipKind::Sound, "popup", false}));
}

TEST_F(NullAudioPlayerTest, MusicAskedForWhileOffStartsWhenSwitchedOn) {
    player.SetMusicOn(false);
    player.PlayMusic("music");
    // The clip is remembered although nothing starts, so that switching on can turn it into the
    // first start.
    EXPECT_EQ(player.CurrentMusic(), "music");
    EXPECT_FALSE(player.MusicAudible());
    EXPECT_EQ(player.MusicStarts(), 0);
    player.SetMusicOn(true);
    EXPECT_TRUE(player.MusicAudible());
    EXPECT_EQ(player.MusicStarts(), 1);
    // Asking again for the music that plays does not restart it.
    player.PlayMusic("music");
    EXPECT_EQ(player.MusicStarts(), 1);
    player.SetMusicOn(false);
    player.SetMusicOn(true);
    // Off and on again begins the music anew and counts as a second start, unlike the repeated
    // PlayMusic above.
    EXPECT_EQ(player.MusicStarts(), 2);
    player.StopMusic();
    EXPECT_EQ(player.CurrentMusic(), "");
    player.SetMusicOn(false);
    player.SetMusicOn(true);
    // StopMusic forgot the clip, so the switch has nothing to bring back and the count stays at 2.
    EXPECT_EQ(player.MusicStarts(), 2);
}

TEST_F(NullAudioPlayerTest, UnknownClipIsLoggedOnceAndPlaysNothing) {
    LogCapture log;
    player.PlaySound("boom");
    player.PlaySound("boom");
    player.PlayMusic("boom");
    player.PlayMusic("music");
    player.PlayMusic("nothing");
    EXPECT_EQ(player.CurrentMusic(), "music");  // a bad name does not stop the music
    // The name boom is asked for twice as a sound and once as music, yet logs one line; nothing
    // adds the second.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio clip not found: \"boom\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio clip not found: \"nothing\""));
    EXPECT_EQ(player.Requests().size(), 1u);
}

TEST(ToneSynthTest, EveryClipSlotGivesADifferentTone) {
    std::set<std::vector<std::int16_t>> sounds;
    for (int slot = 0; slot < 20; ++slot) {
        auto samples = ToneSynth::Samples(slot, ClipKind::Sound);
        // Lengths lie between a tenth and half a second. The set compares whole sample vectors, so
        // 20 entries mean that no two slots sound alike.
        EXPECT_GT(samples.size(), ToneSynth::kSampleRate / 10u);
        EXPECT_LT(samples.size(), ToneSynth::kSampleRate / 2u);
        sounds.insert(samples);
    }
    EXPECT_EQ(sounds.size(), 20u);
    auto music = ToneSynth::Samples(0, ClipKind::Music);
    EXPECT_EQ(music.size(), static_cast<std::size_t>(ToneSynth::kSampleRate) * 4);
    // The phrase ends and starts near silence, so its loop does not click.
    EXPECT_LT(std::abs(music.front()), 600);
    EXPECT_LT(std::abs(music.back()), 600);

    auto wav = ToneSynth::Wav({1, -1});
    // A 44-byte header and two 16-bit samples make 48 bytes. Samples are little-endian: 1 is
    // stored as 01 00 from offset 44 and -1 as FF FF from offset 46.
    ASSERT_EQ(wav.size(), 48u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    EXPECT_EQ(wav[44], 1);
    EXPECT_EQ(wav[46], 0xFF);
}

// SDL's dummy audio driver mixes into nothing, so no sound card is needed.
TEST(SdlAudioPlayerTest, PlaysSoundsAndMusicByNameAndFollowsTheSwitches) {
    // Must come before the player opens its device, since SDL reads the variable when its audio
    // starts. The last argument replaces a value that is already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioPlayer player;
    ASSERT_TRUE(player.DeviceOpen());
    player.AddClips({"music"}, ClipKind::Music);
    player.AddClips({"click"}, ClipKind::Sound);
    player.PlaySound("click");
    EXPECT_GE(player.SoundsPlayingNow(), 1);
    player.PlayMusic("music");
    EXPECT_TRUE(player.MusicPlayingNow());
    player.SetMusicOn(false);
    EXPECT_FALSE(player.MusicPlayingNow());
    player.SetMusicOn(true);
    // The music asked for earlier comes back without another PlayMusic call.
    EXPECT_TRUE(player.MusicPlayingNow());
    player.StopMusic();
    EXPECT_FALSE(player.MusicPlayingNow());
}

TEST(HapticsTest, DesktopHasNoHapticsButKeepsItsSwitches) {
    DesktopHaptics haptics;
    EXPECT_FALSE(haptics.IsSupported());
    haptics.SetActive(false);
    haptics.SetDebug(true);
    EXPECT_FALSE(haptics.Active());
    EXPECT_TRUE(haptics.Debug());
    // No expectation follows: the call just has to return on a device without support.
    haptics.Play(HapticType::LightImpact);
}

}  // namespace
}  // namespace platform::media
