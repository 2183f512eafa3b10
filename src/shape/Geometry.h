#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>

/// The shape control without Qt: the control (TjvShape), its pen, brush and font,
/// the canvas it paints through and the value types of both.
namespace shape {

/// A pixel position. Coordinates are 32-bit signed, as in the canvas calls.
struct Point {
    int32_t x = 0; ///< column, growing to the right
    int32_t y = 0; ///< row, growing downwards

    /// Equal when both coordinates are.
    friend bool operator==(Point, Point) = default;
};

/// A box given by its four edges. The canvas treats right and bottom as
/// exclusive (one past the last pixel); nothing here normalises the box, since
/// inverted boxes are passed to the canvas exactly as computed.
struct Rect {
    /// The four edges; right and bottom lie one past the box.
    ///@{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    ///@}

    /// The box with these edges: `Rect::fromLTRB(2, 3, 6, 8)` holds columns 2 to 5 and rows 3 to 7.
    static constexpr Rect fromLTRB(int32_t l, int32_t t, int32_t r, int32_t b) { return {l, t, r, b}; }
    /// The same box moved by `dx` to the right and `dy` down.
    constexpr Rect shifted(int32_t dx, int32_t dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    /// The same pixels with left <= right and top <= bottom, for the figures
    /// that draw an inverted box as the upright one.
    constexpr Rect normalised() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    /// The pixels both hold, the empty box when none: upright boxes only.
    constexpr Rect intersected(Rect other) const
    {
        const Rect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                     std::min(bottom, other.bottom)};
        return r.left < r.right && r.top < r.bottom ? r : Rect{};
    }

    /// Equal when all four edges are.
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Prints a value as `(x, y)` or `(left, top, right, bottom)` (GoogleTest's printer, and `<<`).
///@{
inline void PrintTo(Point p, std::ostream* os) { *os << '(' << p.x << ", " << p.y << ')'; }
inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << '(' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ')';
}
inline std::ostream& operator<<(std::ostream& os, Point p) { PrintTo(p, &os); return os; }
inline std::ostream& operator<<(std::ostream& os, const Rect& r) { PrintTo(r, &os); return os; }
///@}

} // namespace shape
