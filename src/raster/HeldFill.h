#pragma once

#include "DeviceClip.h"
#include "PixelTarget.h"
#include "SpanRegion.h"

#include <span>

namespace raster {

// The speed of nested fills (a gradient's hundreds of bands, each inside the
// last): an opaque fill is held back until the next one, and only the held
// pixels that the next leaves are painted, so that each pixel is painted
// about once. Whatever the fills, the pixels end as if each had been painted
// in turn; a same-coloured fill inside the held one is dropped. Held fills
// are kept within the bounds but not clipped: the clip is the same for the
// next fill (selecting another one flushes), and clipping only what one fill
// leaves of the other is far less work.
class HeldFill {
public:
    HeldFill(const PixelTarget& target, const DeviceClip& clip);

    // Paints the held fill where `region` leaves it, then holds back
    // `region` in `pixel` (an opaque colour) in its place.
    void Hold(const SpanRegion& region, uint32_t pixel);
    // Paints what is held back, if anything.
    void Flush();

private:
    // The held fill where m_next leaves it: any regions, or (faster) both
    // with one span on each of their rows.
    void PaintOutside();
    void PaintOutsideRows();
    // Rows of the held fill less the next fill's span on each, `next`
    // holding the spans of the same rows.
    void PaintRings(std::span<const Span> held, const Span* next);

    const PixelTarget& m_target;
    const DeviceClip& m_clip;
    // Storage reused from fill to fill.
    SpanRegion m_next;
    SpanRegion m_held;
    uint32_t m_heldPixel = 0;
    bool m_holding = false;
};

} // namespace raster
