// Writes the selection sound, the same bytes on every run:
//   make-chime path/to/chime.wav
#include "ChimeWave.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-chime OUTPUT.wav\n");
        return 2;
    }
    const std::vector<uint8_t> wave = content::makeChimeWave();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "make-chime: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
