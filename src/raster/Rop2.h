#pragma once

#include "dockrunnershape/CanvasTypes.h"

#include <array>
#include <cstdint>

namespace raster {

// A binary raster operation as its truth table: bit (2 * pen + device) of
// the code gives the result bit for that pair, GDI's R2_ code minus one.
struct Rop2 {
    uint8_t table = 0b1100; // the pen's bits: a plain copy

    constexpr bool IsCopyLike() const { return table == 0b1100 || table == 0b0011 || table == 0 || table == 0b1111; }
    constexpr bool LeavesDevice() const { return table == 0b1010; }

    // `pen` and `device` as 0x00RRGGBB; the result is opaque (0xFFRRGGBB).
    constexpr uint32_t Apply(uint32_t pen, uint32_t device) const
    {
        const uint32_t p = pen & 0xFFFFFFu, d = device & 0xFFFFFFu;
        uint32_t r = 0;
        if (table & 1)
            r |= ~p & ~d;
        if (table & 2)
            r |= ~p & d;
        if (table & 4)
            r |= p & ~d;
        if (table & 8)
            r |= p & d;
        return 0xFF000000u | (r & 0xFFFFFFu);
    }
};

// Indexed by TPenMode (the platform's order of its pen modes).
inline constexpr std::array<Rop2, 16> kPenModeRops = {{
    {0b0000}, // pmBlack
    {0b1111}, // pmWhite
    {0b1010}, // pmNop
    {0b0101}, // pmNot
    {0b1100}, // pmCopy
    {0b0011}, // pmNotCopy
    {0b1101}, // pmMergePenNot: pen | ~device
    {0b0100}, // pmMaskPenNot: pen & ~device
    {0b1011}, // pmMergeNotPen: ~pen | device
    {0b0010}, // pmMaskNotPen: ~pen & device
    {0b1110}, // pmMerge
    {0b0001}, // pmNotMerge
    {0b1000}, // pmMask
    {0b0111}, // pmNotMask
    {0b0110}, // pmXor
    {0b1001}, // pmNotXor
}};

inline constexpr Rop2 RopFor(shape::TPenMode mode) { return mode < kPenModeRops.size() ? kPenModeRops[mode] : Rop2{}; }

} // namespace raster
