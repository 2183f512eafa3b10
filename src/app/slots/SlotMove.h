#pragma once

#include <ostream>

// A slot taken from place `from` and put at place `to`: the slots between
// them shift by one towards `from`, as the items of a dock do when one is
// dragged along it. Places are numbered 1 to 16.
struct SlotMove {
    int from;
    int to;

    // The place whose slot stands at `place` after the move.
    constexpr int sourceOf(int place) const
    {
        if (place == to)
            return from;
        if (from < to && place >= from && place < to)
            return place + 1;
        if (from > to && place > to && place <= from)
            return place - 1;
        return place;
    }

    constexpr int first() const { return from < to ? from : to; }
    constexpr int last() const { return from < to ? to : from; }
    constexpr bool isNone() const { return from == to; }
    constexpr SlotMove reversed() const { return {to, from}; }

    friend bool operator==(SlotMove, SlotMove) = default;
};

inline void PrintTo(SlotMove move, std::ostream* os)
{
    *os << "slot " << move.from << " to " << move.to;
}
