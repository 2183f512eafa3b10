/*
 * Keeps one paint's regions in a map ordered by handle id. Add hands out the next id, and Find and
 * Replace work only on ids still present. Clear empties the map and restarts the numbering.
 */
#include "RegionTable.h"

namespace qtshape {

shape::Region RegionTable::Add(raster::SpanRegion region)
{
    // The increment follows the read, so the first Add after construction or Clear gets id 1.
    const shape::Region handle{m_next++};
    m_regions.emplace(handle.id, std::move(region));
    return handle;
}

const raster::SpanRegion* RegionTable::Find(shape::Region handle) const
{
    const auto it = m_regions.find(handle.id);
    return it == m_regions.end() ? nullptr : &it->second;
}

bool RegionTable::Replace(shape::Region handle, raster::SpanRegion region)
{
    const auto it = m_regions.find(handle.id);
    if (it == m_regions.end())
        return false;
    it->second = std::move(region);
    return true;
}

void RegionTable::Remove(shape::Region handle) { m_regions.erase(handle.id); }

void RegionTable::Clear()
{
    m_regions.clear();
    m_next = 1;
}

} // namespace qtshape
