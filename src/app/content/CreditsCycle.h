#pragma once

#include <cstdint>

namespace content {

// Where scrolling credits stand at a moment: the text's top edge starts at the
// bottom of the view and rises one pixel per step; once its last line has
// left at the top, it starts again from the bottom. A pure function of the
// elapsed time, so that a panel nobody watches needs no timer.
struct CreditsCycle {
    static constexpr int64_t kStepMs = 50;

    int viewHeight = 0;
    int textHeight = 0;

    // Steps in one pass: from entering at the bottom to the last pixel row
    // leaving at the top.
    constexpr int64_t period() const { return int64_t{viewHeight} + textHeight; }

    // The text's top edge, in view coordinates, after `elapsedMs`.
    constexpr int topAt(int64_t elapsedMs) const { return topAfter(elapsedMs < 0 ? 0 : elapsedMs / kStepMs); }

    // The text's top edge after `steps` one-pixel steps; a negative count,
    // which the reader's scrolling back makes, counts back from the end of a pass.
    constexpr int topAfter(int64_t steps) const
    {
        const int64_t p = period();
        const int64_t inPass = p > 0 ? ((steps % p) + p) % p : 0;
        return viewHeight - static_cast<int>(inPass);
    }

    // The step count that puts the text's top edge at `top`, within the first pass.
    constexpr int64_t stepsTo(int top) const { return int64_t{viewHeight} - top; }
};

} // namespace content
