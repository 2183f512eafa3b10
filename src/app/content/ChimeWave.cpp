/*
 * Builds the chime as a complete in-memory WAV file: a 44-byte header, then PCM frames. Each frame
 * holds two 16-bit samples, left then right. Each sample sums both notes, weighted by that note's
 * gain for the side and scaled by a fade over the last moments. The header takes the channel
 * count, sample rate and bit depth from ChimeFormat.
 */
#include "ChimeWave.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace content {

namespace {

// A note of the chime: a bell-like tone with two soft overtones that dies
// away exponentially, placed a little to one side.
struct Note {
    // Offset of the note from the start of the chime.
    double startSeconds;
    double frequency;
    // Time constant of the decay: the note falls to about 37% (1/e) after this long.
    double decaySeconds;
    double gainLeft;
    double gainRight;
};

// E6 then B6: a rising fifth, bright but not shrill at this sample rate.
constexpr std::array<Note, 2> kNotes{{
    {0.000, 1318.51, 0.070, 0.32, 0.24},
    {0.060, 1975.53, 0.060, 0.22, 0.30},
}};

// Linear rise over 4 ms: at 2 ms into a note its level is half.
constexpr double kAttackSeconds = 0.004;
constexpr double kFadeOutSeconds = 0.020; // ends on silence: no click

double NoteAt(const Note& note, double t)
{
    const double local = t - note.startSeconds;
    // Before its start a note is silent; the second note adds nothing until 0.06 s.
    if (local < 0)
        return 0;
    const double attack = std::min(1.0, local / kAttackSeconds);
    const double envelope = attack * std::exp(-local / note.decaySeconds);
    const double phase = 2 * std::numbers::pi * note.frequency * local;
    return envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase));
}

int16_t ToSample(double value)
{
    // Clamped first because the notes and their overtones can sum past 1; 0.5 becomes
    // lround(16383.5), that is 16384.
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
}

void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    // Low byte first, as RIFF needs.
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, std::string_view tag)
{
    out.insert(out.end(), tag.begin(), tag.end());
}

} // namespace

std::vector<uint8_t> makeChimeWave()
{
    using F = ChimeFormat;
    constexpr uint32_t blockAlign = F::kChannels * F::kBitsPerSample / 8;
    constexpr uint32_t dataBytes = F::kFrames * blockAlign;

    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts everything after this 8-byte chunk header: "WAVE" (4), the fmt chunk (8 + 16) and the
    // data chunk (8 + dataBytes). The whole file is thus 44 + dataBytes bytes.
    Put32(out, 4 + (8 + 16) + (8 + dataBytes));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, F::kChannels);
    Put32(out, F::kSampleRate);
    // Bytes per second: sample rate times bytes per frame.
    Put32(out, F::kSampleRate * blockAlign);
    Put16(out, blockAlign);
    Put16(out, F::kBitsPerSample);
    PutTag(out, "data");
    Put32(out, dataBytes);

    const double duration = double(F::kFrames) / F::kSampleRate;
    for (uint32_t i = 0; i < F::kFrames; ++i) {
        const double t = double(i) / F::kSampleRate;
        // The fade is 1 until the last 20 ms, then falls linearly: 10 ms before the end it is 0.5.
        const double fade = std::min(1.0, (duration - t) / kFadeOutSeconds);
        double left = 0;
        double right = 0;
        for (const Note& note : kNotes) {
            const double v = NoteAt(note, t) * fade;
            left += v * note.gainLeft;
            right += v * note.gainRight;
        }
        // The cast keeps the two's-complement bits of negative samples.
        Put16(out, static_cast<uint16_t>(ToSample(left)));
        Put16(out, static_cast<uint16_t>(ToSample(right)));
    }
    return out;
}

} // namespace content
