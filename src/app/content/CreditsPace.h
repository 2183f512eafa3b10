#pragma once

#include <cstdint>

namespace content {

// How far the help text has moved, in one-pixel steps, when the reader sets
// the pace: it moves one step per CreditsCycle::kStepMs on its own; each of
// the reader's actions (a scroll, a key, a drag, the pointer moving over it,
// the focus arriving) holds it where it stands, or where the action put it,
// and it moves on by itself kResumeMs after the last of them. A value over a clock
// that the caller reads, so that it runs the same on any clock.
class CreditsPace {
public:
    static constexpr int64_t kResumeMs = 3000;

    // The steps made by `nowMs`.
    int64_t stepsAt(int64_t nowMs) const;
    // Whether the text stands still at `nowMs`, and for how much longer.
    bool isHeld(int64_t nowMs) const { return nowMs < m_resumeMs; }
    int64_t heldForMs(int64_t nowMs) const { return isHeld(nowMs) ? m_resumeMs - nowMs : 0; }

    // An action that only holds the text.
    void hold(int64_t nowMs);
    // An action that moves the text by `steps` (negative: back) and holds it.
    void move(int64_t nowMs, int64_t steps);
    // An action that puts the text at `steps` and holds it.
    void moveTo(int64_t nowMs, int64_t steps);

private:
    int64_t m_steps = 0;    // the steps made when the clock showed m_sinceMs
    int64_t m_sinceMs = 0;  // the last action, or the start
    int64_t m_resumeMs = 0; // from when the text moves on by itself
};

} // namespace content
