#pragma once
// The game's sounds are made, not shipped: each clip is a short synthesised tone,
// a different one for each slot number, written as an in-memory WAV file.

#include <cstdint>
#include <vector>

namespace platform::media {

enum class ClipKind { Sound, Music };

class ToneSynth {
public:
    static constexpr int kSampleRate = 22050;

    // 16-bit mono PCM samples. A sound lasts 0.12 to 0.4 s; music is a 4 s phrase
    // that loops without a click. Different slots give different tones.
    static std::vector<std::int16_t> Samples(int slot, ClipKind kind);
    // The samples wrapped in a RIFF/WAVE file.
    static std::vector<std::uint8_t> Wav(const std::vector<std::int16_t>& samples);
};

}  // namespace platform::media
