#pragma once

#include "Canvas.h"
#include "Color.h"
#include "Geometry.h"
#include "Held.h"

#include <cstdint>

namespace shape::gradient {

// Everything one gradient fill computes with: the canvas, the control's size
// (its Width and Height, not the shape frame's), the two colours split into
// bytes and differences, and the step sizes. Lives for one fill only.
struct GradientFill {
    // The from colour's bytes and the to colour's differences from them.
    struct Colors {
        uint8_t r0 = 0, g0 = 0, b0 = 0;
        int32_t dr = 0, dg = 0, db = 0;

        static Colors Between(TColor from, TColor to);
        // Band i of n. Each component wraps like a byte: a centre fill across
        // a 0 or 1 pixel dimension divides by zero, MulDiv answers -1, and
        // black turns into white rather than into a negative component.
        TColor At(int32_t i, int32_t n) const;
    };

    // Step sizes, held in double: half, full and quarter steps across the
    // width and the height, and the diagonal step.
    struct Steps {
        Held wh, hh, wf, hf, wq, hq, s;

        static Steps For(int32_t w, int32_t h);
    };

    GradientFill(Canvas& target, int32_t width, int32_t height, TColor from, TColor to)
        : canvas(target), w(width), h(height), colors(Colors::Between(from, to)), steps(Steps::For(width, height))
    {
    }

    // Every band is exactly one brush colour change followed by its requests.
    void StartBand(int32_t i, int32_t n = 255) const { canvas.Brush().Color = colors.At(i, n); }

    Canvas& canvas;
    int32_t w;
    int32_t h;
    Colors colors;
    Steps steps;
};

// Runs `drawBand(i)` for bands 0 ... count - 1, each after its colour
// change. The band layouts fill without an outline, then leave the pen solid
// for the shape's outline.
template <typename DrawBand>
void ForEachBand(const GradientFill& f, DrawBand drawBand, int32_t count = 256)
{
    f.canvas.Pen().Style = psClear;
    f.canvas.Pen().Mode = pmCopy;
    for (int32_t i = 0; i < count; ++i) {
        f.StartBand(i);
        drawBand(i);
    }
    f.canvas.Pen().Style = psSolid;
}

// Layouts that come in a horizontal and a vertical variant are written once,
// for one axis, and turned with these.
enum class Axes { AsWritten, Swapped };

constexpr Rect Oriented(Rect r, Axes axes)
{
    return axes == Axes::Swapped ? Rect{r.top, r.left, r.bottom, r.right} : r;
}
constexpr Point Oriented(Point p, Axes axes) { return axes == Axes::Swapped ? Point{p.y, p.x} : p; }

// Where a band walks in from along its axis: the axis's start or its end.
enum class WalkFrom { Start, End };

// The outer and inner edge of band i along one axis.
struct BandEdges {
    Real outer;
    Real inner;

    // Walked in `step`s from the axis's start at 0 ...
    static BandEdges FromStart(int32_t i, Held step)
    {
        const Real outer = Real(i) * step;
        return {outer, outer + step};
    }
    // ... or from its last pixel, size - 1.
    static BandEdges FromEnd(int32_t i, Held step, int32_t size)
    {
        const Real outer = (Real(size) - 1) - Real(i) * step;
        return {outer, outer - step};
    }
    static BandEdges Walk(int32_t i, Held step, int32_t size, WalkFrom from)
    {
        return from == WalkFrom::End ? FromEnd(i, step, size) : FromStart(i, step);
    }
};

} // namespace shape::gradient
