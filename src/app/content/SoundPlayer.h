#pragma once

namespace content {

// Plays the sound that marks a chosen site. Playing never waits and never
// fails: without a way to play it the call is silent.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void playSelectionSound() = 0;
};

} // namespace content
