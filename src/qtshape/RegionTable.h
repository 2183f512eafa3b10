#pragma once

#include "dockrunnershape/CanvasTypes.h"

#include "raster/SpanRegion.h"

#include <map>

namespace qtshape {

// The regions of one paint behind their opaque handles. Handles are numbered
// from 1 and never reused within a paint; a deleted or unknown handle finds nothing.
class RegionTable {
public:
    shape::Region Add(raster::SpanRegion region);
    const raster::SpanRegion* Find(shape::Region handle) const;
    // False when the handle names no region.
    bool Replace(shape::Region handle, raster::SpanRegion region);
    void Remove(shape::Region handle);
    // A new paint: every region goes and numbering starts again.
    void Clear();

private:
    std::map<int32_t, raster::SpanRegion> m_regions;
    int32_t m_next = 1;
};

} // namespace qtshape
