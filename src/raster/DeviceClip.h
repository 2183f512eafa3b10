#pragma once

#include "PixelTarget.h"
#include "SpanRegion.h"

#include "dockrunnershape/Geometry.h"

#include <span>
#include <vector>

namespace raster {

// Where a device context may paint: its bounds, and within them the
// selected clip region or, when none is selected, the bounds alone. Each
// row's clip spans are found by index, so that painting a row costs no search.
class DeviceClip {
public:
    explicit DeviceClip(shape::Rect bounds);

    // None: only the bounds limit painting.
    void Select(const SpanRegion* clip);

    const shape::Rect& Bounds() const { return m_bounds; }
    bool IsBounds() const { return m_isBounds; }
    bool Contains(int32_t x, int32_t y) const;
    // The clip's spans on row y, which lies within the bounds.
    std::span<const Span> Row(int32_t y) const;
    // For loops over many rows that keep what they need in locals: the clip's
    // spans and, from row y on, where each row's start and the next row's;
    // no starts without a clip, every row's span then being spans[0].
    struct Rows {
        const Span* spans;
        const uint32_t* starts;
    };
    Rows RowsFrom(int32_t y) const;
    // `out` = `region` within the bounds and the clip.
    void ClipInto(const SpanRegion& region, SpanRegion& out) const;
    // Fills columns left .. right - 1 of row y where the clip lets it.
    void Fill(const PixelTarget& target, int32_t y, int32_t left, int32_t right, uint32_t pixel) const;

private:
    shape::Rect m_bounds;
    SpanRegion m_clip;
    bool m_isBounds = true;
    // Where each row's spans start in m_clip, from the bounds' top, one past the last row too.
    std::vector<uint32_t> m_rows;
    // The bounds' columns: every row's clip when none is selected.
    Span m_boundsRow;
};

} // namespace raster
