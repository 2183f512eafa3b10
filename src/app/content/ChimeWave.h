#pragma once

#include <cstdint>
#include <vector>

namespace content {

// The selection sound: a short two-note chime, made by arithmetic alone so
// that the same bytes come out on every run. A RIFF WAVE file, PCM, two
// channels, 22,050 frames per second, 16 bits per sample.
struct ChimeFormat {
    static constexpr uint16_t kChannels = 2;
    static constexpr uint32_t kSampleRate = 22050;
    static constexpr uint16_t kBitsPerSample = 16;
    static constexpr uint32_t kFrames = 6000; // about 0.27 s
};

std::vector<uint8_t> makeChimeWave();

} // namespace content
