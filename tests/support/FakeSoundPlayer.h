#pragma once

// Needs the content library, whose interface it implements.
#include "content/SoundPlayer.h"

namespace content {

// Counts plays instead of making a sound, for tests of whoever plays it.
class FakeSoundPlayer final : public SoundPlayer {
public:
    void playSelectionSound() override { ++m_plays; }
    int plays() const { return m_plays; }

private:
    int m_plays = 0;
};

} // namespace content
