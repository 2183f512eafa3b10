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
    constexpr int topAt(int64_t elapsedMs) const
    {
        const int64_t steps = elapsedMs < 0 ? 0 : elapsedMs / kStepMs;
        const int64_t p = period();
        return viewHeight - static_cast<int>(p > 0 ? steps % p : 0);
    }
};

} // namespace content
