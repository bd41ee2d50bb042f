/*
 * Computes audio clips from a slot number, with no randomness, so the same slot and kind give the
 * same samples. Samples builds either an eight-note phrase or one gliding tone, taking its pitches
 * from a shared scale and shaping the volume so that clips start from silence. Wav then puts a
 * 44-byte header in front of such samples, which makes them loadable as a WAV file.
 */
#include "platform/media/ToneSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform::media {
namespace {

// A major pentatonic ladder: any two steps sound pleasant together.
double StepFrequency(int step) {
    static constexpr std::array<int, 5> kPentatonic{0, 2, 4, 7, 9};
    // Five steps make an octave. Step 7 is octave 1, degree 2, so 4 semitones above the octave:
    // about 659 Hz. The step must not be negative, or the degree would index outside the table.
    int octave = step / 5, degree = step % 5;
    return 261.63 * std::pow(2.0, octave + kPentatonic[degree] / 12.0);
}

double Wave(int shape, double phase) {
    double s = std::sin(phase);
    switch (shape % 3) {
        case 0: return s;                                           // pure
        case 1: return s > 0 ? 0.6 : -0.6;                          // square, softer
        // The arcsine of a sine rises and falls in straight lines between -pi/2 and pi/2; the
        // factor scales that to -1..1.
        default: return 2.0 / std::numbers::pi * std::asin(s);     // triangle
    }
}

}  // namespace

std::vector<std::int16_t> ToneSynth::Samples(int slot, ClipKind kind) {
    // Negative slots act as slot 0, which keeps the remainders below, and so the scale steps, from
    // going negative.
    slot = std::max(0, slot);
    std::vector<std::int16_t> out;
    if (kind == ClipKind::Music) {
        // Eight notes of a phrase picked from the slot, two seconds per bar.
        static constexpr std::array<int, 8> kPhrase{0, 2, 4, 2, 3, 1, 4, 0};
        const int noteLength = kSampleRate / 2;
        out.resize(static_cast<std::size_t>(noteLength) * kPhrase.size());
        for (std::size_t n = 0; n < kPhrase.size(); ++n) {
            // The remainder keeps notes on steps 5 to 11. For slot 5 the phrase starts 5, 0, 2,
            // which are steps 10, 5 and 7. Slots seven apart share a phrase.
            double f = StepFrequency(5 + (kPhrase[n] + slot) % 7);
            for (int i = 0; i < noteLength; ++i) {
                double t = static_cast<double>(i) / kSampleRate;
                // Each note fades in over 400 samples (about 18 ms) and out over 800, so
                // neighbouring notes, and the end and start of a loop, meet near silence.
                double envelope = std::min(1.0, i / 400.0) * std::min(1.0, (noteLength - i) / 800.0);
                // The two sines add up to at most 1.3, so the peak stays below 0.325 and the
                // 16-bit cast cannot overflow.
                double v = 0.25 * envelope * (std::sin(2 * std::numbers::pi * f * t) +
                                              0.3 * std::sin(4 * std::numbers::pi * f * t));
                out[n * noteLength + i] = static_cast<std::int16_t>(v * 32767);
            }
        }
        return out;
    }
    // A sound: pitch, shape, length and glide all follow from the slot.
    double f = StepFrequency(7 + (slot * 3) % 13);
    double glide = (slot % 4 == 1) ? 1.5 : (slot % 4 == 2) ? 0.67 : 1.0;
    double seconds = 0.12 + 0.07 * (slot % 5);
    int count = static_cast<int>(seconds * kSampleRate);
    out.resize(static_cast<std::size_t>(count));
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        double progress = static_cast<double>(i) / count;
        double freq = f * (1 + (glide - 1) * progress);
        // The phase is summed sample by sample because the frequency changes; multiplying the
        // current frequency by the elapsed time would bend the pitch too far.
        phase += 2 * std::numbers::pi * freq / kSampleRate;
        double envelope = std::min(1.0, i / 200.0) * std::pow(1 - progress, 1.5);
        out[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(0.5 * envelope * Wave(slot, phase) * 32767);
    }
    return out;
}

std::vector<std::uint8_t> ToneSynth::Wav(const std::vector<std::int16_t>& samples) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> wav(44 + dataBytes);
    std::size_t at = 0;
    auto put = [&](std::uint32_t v, int bytes) {
        // WAV numbers are little-endian, lowest byte first: 22050 (0x5622) in four bytes becomes
        // 22 56 00 00.
        for (int i = 0; i < bytes; ++i) wav[at++] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    auto tag = [&](const char (&t)[5]) {
        for (int i = 0; i < 4; ++i) wav[at++] = static_cast<std::uint8_t>(t[i]);
    };
    tag("RIFF");
    // This size leaves out the tag and the size field themselves: 44 - 8 = 36 header bytes plus
    // the samples.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kSampleRate, 4);
    // Bytes per second, followed by 2 bytes per sample frame and 16 bits per sample.
    put(kSampleRate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (std::int16_t s : samples) put(static_cast<std::uint16_t>(s), 2);
    return wav;
}

}  // namespace platform::media
