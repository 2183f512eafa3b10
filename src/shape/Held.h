#pragma once

#include <cstdint>

namespace shape::gradient {

// The gradient's floating arithmetic. Band edges land on single pixels
// through truncation, so the precision of every intermediate decides which
// pixel a band edge falls on: everything is computed in 80-bit extended
// precision (long double on x86-64 GCC and Clang), evaluated in the order
// the expressions are written.
using Real = long double;

// A value stored in double precision: the step sizes and the accumulators
// are rounded to double once, where they are formed, and every later use
// promotes them back. Converting only to Real keeps a held value from ever
// taking part in a double-precision expression by accident (`a - h` with an
// int h is computed in Real, not in double).
class Held {
public:
    constexpr explicit Held(Real value) : m_value(static_cast<double>(value)) {}
    constexpr operator Real() const { return m_value; }

private:
    double m_value;
};

// Truncation towards zero. The values stay within a few times the control's
// size, far inside int32_t.
constexpr int32_t Trunc(Real value) { return static_cast<int32_t>(value); }

} // namespace shape::gradient
