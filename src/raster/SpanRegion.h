#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <ostream>
#include <span>
#include <utility>
#include <vector>

namespace raster {

// One run of pixels on a row: columns left .. right - 1 of row y. Left
// uninitialised when not given: a figure's storage grows by hundreds of rows
// a figure, every one of them written at once by its builder.
struct Span {
    int32_t y;
    int32_t left;
    int32_t right;

    friend bool operator==(const Span&, const Span&) = default;
};

inline void PrintTo(const Span& s, std::ostream* os) { *os << "row " << s.y << ": [" << s.left << ", " << s.right << ')'; }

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

    // Whether each row from the first to the last holds exactly one span (a
    // figure's inside does): row-by-row work then finds a row by index. Kept
    // as spans are added, so that asking costs nothing.
    bool HasOneSpanEachRow() const { return !m_spans.empty() && m_oneSpanEachRow; }
    std::span<const Span> Spans() const { return m_spans; }
    bool Contains(int32_t x, int32_t y) const;

    // Appends a run on a row at or below the last one; runs on the same row
    // must come left to right. Overlapping or touching runs are merged.
    void Append(int32_t y, int32_t left, int32_t right)
    {
        if (left >= right)
            return;
        if (!m_spans.empty()) {
            Span& last = m_spans.back();
            if (last.y == y && left <= last.right) {
                last.right = std::max(last.right, right);
                return;
            }
            m_oneSpanEachRow = m_oneSpanEachRow && y == last.y + 1;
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
    void TrimTo(const Span* end)
    {
        m_spans.resize(size_t(end - m_spans.data()));
        // Rows rise strictly from span to span, so they leave no row out
        // when there are as many spans as rows.
        if (!m_spans.empty())
            m_oneSpanEachRow = m_oneSpanEachRow && int64_t(m_spans.back().y) - m_spans.front().y + 1 == int64_t(m_spans.size());
    }
    void Clear()
    {
        m_spans.clear();
        m_oneSpanEachRow = true;
    }
    // A copy of `other` in this region's storage.
    void Assign(const SpanRegion& other)
    {
        m_spans.assign(other.m_spans.begin(), other.m_spans.end());
        m_oneSpanEachRow = other.m_oneSpanEachRow;
    }
    void Offset(int32_t dx, int32_t dy);

    // The union of any spans, in any order.
    static SpanRegion UnionOf(std::vector<Span> spans);
    static SpanRegion Combine(const SpanRegion& a, const SpanRegion& b, SetOp op);

    friend bool operator==(const SpanRegion& a, const SpanRegion& b) { return a.m_spans == b.m_spans; }

private:
    // Grows without writing: Grow's caller writes every span it asks for.
    template <class T>
    struct UninitialisedAllocator : std::allocator<T> {
        template <class U>
        struct rebind {
            using other = UninitialisedAllocator<U>;
        };
        template <class U>
        void construct(U* at) noexcept
        {
            ::new (static_cast<void*>(at)) U;
        }
        template <class U, class... Args>
        void construct(U* at, Args&&... args)
        {
            ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
        }
    };
    std::vector<Span, UninitialisedAllocator<Span>> m_spans;
    // No row left out and none with two spans (see HasOneSpanEachRow).
    bool m_oneSpanEachRow = true;
};

} // namespace raster
