#pragma once

#include "Geometry.h"
#include "ShapeFrame.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace shape {

// A coordinate written in the frame's own terms, such as R-W4, T+H2-H16 or
// B-2*H3, so that the outline tables read as the shapes are designed; it is
// evaluated against the frame of each paint.
class FrameExpr {
public:
    using Field = int32_t ShapeFrame::*;

    constexpr explicit FrameExpr(Field field) : m_terms{{{field, 1}}}, m_count(1) {}

    friend constexpr FrameExpr operator+(FrameExpr a, FrameExpr b) { return a.Append(b, 1); }
    friend constexpr FrameExpr operator-(FrameExpr a, FrameExpr b) { return a.Append(b, -1); }
    friend constexpr FrameExpr operator*(int32_t k, FrameExpr e)
    {
        for (size_t i = 0; i < e.m_count; ++i)
            e.m_terms[i].factor *= k;
        return e;
    }

    // Summed wide and wrapped to 32 bits, like the registers the outlines
    // were designed for, so huge controls wrap instead of overflowing.
    constexpr int32_t Of(const ShapeFrame& f) const
    {
        int64_t sum = 0;
        for (size_t i = 0; i < m_count; ++i)
            sum += int64_t(m_terms[i].factor) * (f.*m_terms[i].field);
        return static_cast<int32_t>(sum);
    }

private:
    struct Term {
        Field field = nullptr;
        int32_t factor = 0;
    };

    // The longest coordinate of any outline has three terms; a table that
    // needs more fails to compile, since it is evaluated as a constant.
    constexpr FrameExpr Append(FrameExpr other, int32_t sign)
    {
        for (size_t i = 0; i < other.m_count; ++i)
            m_terms.at(m_count++) = {other.m_terms[i].field, sign * other.m_terms[i].factor};
        return *this;
    }

    std::array<Term, 3> m_terms{};
    size_t m_count = 0;
};

struct FramePoint {
    FrameExpr x;
    FrameExpr y;

    constexpr Point Of(const ShapeFrame& f) const { return {x.Of(f), y.Of(f)}; }
};

// A box given by its left, top, right and bottom edges.
struct FrameBox {
    FrameExpr left;
    FrameExpr top;
    FrameExpr right;
    FrameExpr bottom;

    constexpr Rect Of(const ShapeFrame& f) const
    {
        return Rect::fromLTRB(left.Of(f), top.Of(f), right.Of(f), bottom.Of(f));
    }
};

// The frame's fields as terms of the outline tables.
namespace frame {
inline constexpr FrameExpr L{&ShapeFrame::L}, T{&ShapeFrame::T}, R{&ShapeFrame::R}, B{&ShapeFrame::B};
inline constexpr FrameExpr W{&ShapeFrame::W}, H{&ShapeFrame::H};
inline constexpr FrameExpr W2{&ShapeFrame::W2}, W3{&ShapeFrame::W3}, W4{&ShapeFrame::W4};
inline constexpr FrameExpr W8{&ShapeFrame::W8}, W16{&ShapeFrame::W16};
inline constexpr FrameExpr H2{&ShapeFrame::H2}, H3{&ShapeFrame::H3}, H4{&ShapeFrame::H4};
inline constexpr FrameExpr H8{&ShapeFrame::H8}, H16{&ShapeFrame::H16};

// The box of the single-box shapes, the bowls and every compound shape's
// destination region: one past R and B, because boxes exclude their right
// and bottom edges.
inline constexpr FrameBox kFullBox{L, T, L + W, T + H};
} // namespace frame

// A table of points, boxes or parts evaluated into a fixed array, so a
// paint allocates nothing.
template <typename Entry, size_t N>
constexpr auto Evaluated(const ShapeFrame& f, const Entry (&table)[N])
{
    std::array<decltype(table[0].Of(f)), N> values{};
    for (size_t i = 0; i < N; ++i)
        values[i] = table[i].Of(f);
    return values;
}

} // namespace shape
