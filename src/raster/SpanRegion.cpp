/*
 * Set operations on span regions. Combine steps through both operands row by row. On each row
 * CombineRow sweeps the left and right edges of both operands in x order, and Append joins output
 * runs that touch. UnionOf sorts loose spans into the order Append needs and lets it merge
 * overlaps. Contains finds a pixel by binary search over the sorted spans.
 */
#include "SpanRegion.h"

#include <algorithm>

namespace raster {

namespace {

bool Keeps(SetOp op, bool inA, bool inB)
{
    switch (op) {
    case SetOp::And: return inA && inB;
    case SetOp::Or: return inA || inB;
    case SetOp::Xor: return inA != inB;
    case SetOp::Diff: return inA && !inB;
    }
    // Reached only by a value outside the four operations.
    return false;
}

// The spans of one row of each operand, combined into `out` by sweeping
// their edges left to right.
void CombineRow(int32_t y, std::span<const Span> a, std::span<const Span> b, SetOp op, SpanRegion& out)
{
    // Even indices are a span's left edge and odd ones its right edge; each edge flips that
    // operand in or out.
    size_t i = 0, j = 0;
    bool inA = false, inB = false;
    bool inside = false;
    int32_t start = 0;
    while (i < 2 * a.size() || j < 2 * b.size()) {
        const int32_t xa = i < 2 * a.size() ? (i % 2 ? a[i / 2].right : a[i / 2].left) : INT32_MAX;
        const int32_t xb = j < 2 * b.size() ? (j % 2 ? b[j / 2].right : b[j / 2].left) : INT32_MAX;
        const int32_t x = std::min(xa, xb);
        // When both operands have an edge at the same x, both flip before the test, so no empty
        // run is emitted.
        if (xa == x)
            inA = !inA, ++i;
        if (xb == x)
            inB = !inB, ++j;
        // With a = [2, 6), b = [4, 8) and Diff, the run opens at 2 and closes at 4, giving [2, 4).
        const bool now = Keeps(op, inA, inB);
        if (now && !inside)
            start = x;
        else if (!now && inside)
            out.Append(y, start, x);
        inside = now;
    }
}

// The spans of `spans` from index `from` that lie on row `y`.
std::span<const Span> RowAt(std::span<const Span> spans, size_t from, int32_t y)
{
    size_t to = from;
    // Rows are sorted, so a row's spans sit together.
    while (to < spans.size() && spans[to].y == y)
        ++to;
    return spans.subspan(from, to - from);
}

} // namespace

SpanRegion SpanRegion::FromRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    SpanRegion r;
    if (left >= right || top >= bottom)
        return r;
    // The row count is taken in 64 bits so that the subtraction cannot overflow.
    r.m_spans.reserve(size_t(int64_t(bottom) - top));
    for (int32_t y = top; y < bottom; ++y)
        r.m_spans.push_back({y, left, right});
    return r;
}

bool SpanRegion::Contains(int32_t x, int32_t y) const
{
    // The first span that does not end at or before x on row y; on a row with [0, 3) and [6, 9), x
    // = 4 finds [6, 9), whose left is past 4.
    const auto it = std::lower_bound(m_spans.begin(), m_spans.end(), Span{y, x, x}, [](const Span& s, const Span& k) {
        return s.y < k.y || (s.y == k.y && s.right <= k.left);
    });
    return it != m_spans.end() && it->y == y && it->left <= x && x < it->right;
}

void SpanRegion::Offset(int32_t dx, int32_t dy)
{
    for (Span& s : m_spans) {
        s.y += dy;
        s.left += dx;
        s.right += dx;
    }
}

SpanRegion SpanRegion::UnionOf(std::vector<Span> spans)
{
    // Sorting by row, then left edge, meets Append's order, so each span merges with any it
    // overlaps.
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.y < b.y || (a.y == b.y && a.left < b.left); });
    SpanRegion out;
    out.m_spans.reserve(spans.size());
    for (const Span& s : spans)
        out.Append(s.y, s.left, s.right);
    return out;
}

SpanRegion SpanRegion::Combine(const SpanRegion& a, const SpanRegion& b, SetOp op)
{
    SpanRegion out;
    out.m_spans.reserve(a.m_spans.size() + b.m_spans.size());
    const std::span<const Span> sa = a.m_spans, sb = b.m_spans;
    size_t i = 0, j = 0;
    // A row present in only one operand meets an empty row, so Or, Xor and Diff keep it and And
    // drops it.
    while (i < sa.size() || j < sb.size()) {
        const int32_t ya = i < sa.size() ? sa[i].y : INT32_MAX;
        const int32_t yb = j < sb.size() ? sb[j].y : INT32_MAX;
        const int32_t y = std::min(ya, yb);
        const auto rowA = ya == y ? RowAt(sa, i, y) : std::span<const Span>{};
        const auto rowB = yb == y ? RowAt(sb, j, y) : std::span<const Span>{};
        CombineRow(y, rowA, rowB, op, out);
        i += rowA.size();
        j += rowB.size();
    }
    return out;
}

} // namespace raster
