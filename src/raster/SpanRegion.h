#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace raster {

// One run of pixels on a row: columns left .. right - 1 of row y.
struct Span {
    int32_t y = 0;
    int32_t left = 0;
    int32_t right = 0;

    friend bool operator==(const Span&, const Span&) = default;
};

enum class SetOp : uint8_t { And, Or, Xor, Diff };

// A set of pixels as spans sorted by row, then column; on one row the spans
// neither overlap nor touch. This is how GDI keeps a region (as y-x banded
// rectangles) with every band one row high, so that set operations are a
// merge of two sorted lists.
class SpanRegion {
public:
    SpanRegion() = default;
    // Columns left .. right - 1 of rows top .. bottom - 1; empty unless left < right and top < bottom.
    static SpanRegion FromRect(int32_t left, int32_t top, int32_t right, int32_t bottom);

    bool IsEmpty() const { return m_spans.empty(); }
    std::span<const Span> Spans() const { return m_spans; }
    bool Contains(int32_t x, int32_t y) const;

    // Appends a run on a row at or below the last one; runs on the same row
    // must come left to right. Overlapping or touching runs are merged.
    void Append(int32_t y, int32_t left, int32_t right)
    {
        if (left >= right)
            return;
        if (!m_spans.empty() && m_spans.back().y == y && left <= m_spans.back().right) {
            m_spans.back().right = std::max(m_spans.back().right, right);
            return;
        }
        m_spans.push_back({y, left, right});
    }
    // Room for `count` more spans for a builder that writes one span a row,
    // on rows below the last one, in order (nothing to merge); it hands back
    // the end of what it wrote to TrimTo. A gradient's nested figures build
    // hundreds of thousands of rows a paint, so each costs one store.
    Span* Grow(size_t count)
    {
        const size_t at = m_spans.size();
        m_spans.resize(at + count);
        return m_spans.data() + at;
    }
    void TrimTo(const Span* end) { m_spans.resize(size_t(end - m_spans.data())); }
    void Clear() { m_spans.clear(); }
    void Reserve(size_t spans) { m_spans.reserve(spans); }
    // A copy of `other` in this region's storage.
    void Assign(const SpanRegion& other) { m_spans.assign(other.m_spans.begin(), other.m_spans.end()); }
    void Offset(int32_t dx, int32_t dy);

    // The union of any spans, in any order.
    static SpanRegion UnionOf(std::vector<Span> spans);
    static SpanRegion Combine(const SpanRegion& a, const SpanRegion& b, SetOp op);

    friend bool operator==(const SpanRegion&, const SpanRegion&) = default;

private:
    std::vector<Span> m_spans;
};

} // namespace raster
