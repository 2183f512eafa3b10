#include "GradientBands.h"

#include <array>

namespace shape::gradient {

namespace {

// ---- diagonals ---------------------------------------------------------------
//
// Band i lies between the diagonals at k = i and k = i + 1 steps from the
// starting corner. `side0(k)` gives diagonal k's end on the P0 side,
// `side3(k)` its end on the P3 side; each walks along one edge at that
// corner and, past the edge's far end, on along the edge beyond it, so a band
// that spans an edge's end cuts the corner off. Only 255 bands are drawn:
// the last stops one colour step short of the to colour.

template <typename Side0, typename Side3>
void DiagonalBands(const GradientFill& f, Side0 side0, Side3 side3)
{
    ForEachBand(
        f,
        [&](int32_t i) {
            const std::array<Point, 4> points = {side0(i), side0(i + 1), side3(i + 1), side3(i)};
            f.canvas.Polygon(points);
        },
        255);
}

// Diagonal k's distance from the starting corner.
Held Reach(const GradientFill& f, int32_t k) { return Held(Real(k) * f.steps.s); }

// Diagonal k measured back from an edge's last pixel, size - 1: positive
// while it still meets that edge.
Held ReachBack(const GradientFill& f, int32_t size, int32_t k)
{
    return Held((Real(size) - 1) - Real(k) * f.steps.s);
}

} // namespace

void FillNWSE(const GradientFill& f)
{
    const int32_t w = f.w, h = f.h;
    DiagonalBands(
        f,
        [&](int32_t k) { // along the top, then down the right edge
            const Held a = Reach(f, k);
            return w > a ? Point{Trunc(a), 0} : Point{w - 1, Trunc(Held(a - w))};
        },
        [&](int32_t k) { // down the left edge, then along the bottom
            const Held a = Reach(f, k);
            return h > a ? Point{0, Trunc(a)} : Point{Trunc(Held(a - h)), h - 1};
        });
}

void FillNESW(const GradientFill& f)
{
    const int32_t w = f.w, h = f.h;
    DiagonalBands(
        f,
        [&](int32_t k) { // down the right edge, then leftwards along the bottom
            const Held a = Reach(f, k);
            return h > a ? Point{w - 1, Trunc(a)} : Point{Trunc(Held((Real(w) - 1) - (a - h))), h - 1};
        },
        [&](int32_t k) { // leftwards along the top, then down the left edge
            const Held e = ReachBack(f, w, k);
            return e > 0 ? Point{Trunc(e), 0} : Point{0, Trunc(-Real(e))};
        });
}

void FillSENW(const GradientFill& f)
{
    const int32_t w = f.w, h = f.h;
    DiagonalBands(
        f,
        [&](int32_t k) { // up the right edge, then leftwards along the top
            const Held e = ReachBack(f, h, k);
            return e > 0 ? Point{w - 1, Trunc(e)} : Point{Trunc(Held((Real(w) - 1) + e)), 0};
        },
        [&](int32_t k) { // leftwards along the bottom, then up the left edge
            const Held e = ReachBack(f, w, k);
            return e > 0 ? Point{Trunc(e), h - 1} : Point{0, Trunc(Held((Real(h) - 1) + e))};
        });
}

void FillSWNE(const GradientFill& f)
{
    const int32_t w = f.w, h = f.h;
    DiagonalBands(
        f,
        [&](int32_t k) { // up the left edge, then rightwards along the top
            const Held e = ReachBack(f, h, k);
            return e > 0 ? Point{0, Trunc(e)} : Point{Trunc(-Real(e)), 0};
        },
        [&](int32_t k) { // rightwards along the bottom, then up the right edge
            const Held a = Reach(f, k);
            return w > a ? Point{Trunc(a), h - 1} : Point{w - 1, Trunc(Held((Real(h) - 1) - (a - w)))};
        });
}

namespace {

// ---- U shapes -----------------------------------------------------------------
//
// A U one band thick: its base walks across the whole control in full steps
// while its two arms close in from both sides in half steps; it opens onto
// the edge opposite the base's start. Written for a base that walks along x
// (the U lying on its side); swapped axes turn it so the base walks along y.

void UBands(const GradientFill& f, Axes axes, WalkFrom from)
{
    const bool upright = axes == Axes::Swapped;
    const int32_t depthSize = upright ? f.h : f.w;
    const int32_t acrossSize = upright ? f.w : f.h;
    const Held depthStep = upright ? f.steps.hf : f.steps.wf;
    const Held armStep = upright ? f.steps.wh : f.steps.hh;
    const int32_t open = from == WalkFrom::End ? 0 : depthSize - 1;
    ForEachBand(f, [&](int32_t i) {
        const BandEdges base = BandEdges::Walk(i, depthStep, depthSize, from);
        const BandEdges nearArm = BandEdges::FromStart(i, armStep);
        const BandEdges farArm = BandEdges::FromEnd(i, armStep, acrossSize);
        const int32_t bo = Trunc(base.outer), bi = Trunc(base.inner);
        const int32_t no = Trunc(nearArm.outer), ni = Trunc(nearArm.inner);
        const int32_t fo = Trunc(farArm.outer), fi = Trunc(farArm.inner);
        std::array<Point, 8> points = {
            Point{open, no}, Point{bo, no}, Point{bo, fo}, Point{open, fo},
            Point{open, fi}, Point{bi, fi}, Point{bi, ni}, Point{open, ni},
        };
        for (Point& p : points)
            p = Oriented(p, axes);
        f.canvas.Polygon(points);
    });
}

// ---- quarters and halves ------------------------------------------------------

// A band's extent within one part of an axis, the part running from `start`
// to `end`: inset by t at both ends.
struct Span {
    int32_t lo;
    int32_t hi;
};

Span Inset(Real t, int32_t start, int32_t end) { return {Trunc(t + start), Trunc(Real(end) - t)}; }

Rect Box(Span x, Span y) { return {x.lo, y.lo, x.hi, y.hi}; }

// The two halves of the width overlap by two pixels around its middle.
struct Halves {
    Span left;
    Span right;
};

Halves WidthHalves(const GradientFill& f, int32_t i)
{
    const int32_t w2 = f.w / 2;
    const Real q = Real(i) * f.steps.wq;
    return {Inset(q, 0, w2 + 1), Inset(q, w2 - 1, f.w - 1)};
}

// ---- L shapes -----------------------------------------------------------------
//
// An L one band thick, its foot along the bottom and its upright walking
// across from the left edge (or from the right edge); the corner moves
// towards the opposite top corner.

void LBands(const GradientFill& f, WalkFrom from)
{
    const int32_t open = from == WalkFrom::End ? 0 : f.w - 1;
    ForEachBand(f, [&](int32_t i) {
        const BandEdges x = BandEdges::Walk(i, f.steps.wf, f.w, from);
        const BandEdges y = BandEdges::FromEnd(i, f.steps.hf, f.h);
        const int32_t xo = Trunc(x.outer), xi = Trunc(x.inner);
        const int32_t yo = Trunc(y.outer), yi = Trunc(y.inner);
        const std::array<Point, 6> points = {
            Point{xo, 0}, Point{xo, yo}, Point{open, yo}, Point{open, yi}, Point{xi, yi}, Point{xi, 0},
        };
        f.canvas.Polygon(points);
    });
}

// ---- splits -------------------------------------------------------------------
//
// Two half-width strips per band: the first half's walks down from the top,
// the second half's up from the bottom. The second half ends at w - 1 and
// its strips at h - 1 exclusive, so it never covers the last column or row.
// Written for rows (jgdUpDown); swapped axes turn it into jgdLeftRight.

void SplitBands(const GradientFill& f, Axes axes)
{
    const bool columns = axes == Axes::Swapped;
    const int32_t extent = columns ? f.w : f.h;
    const int32_t breadth = columns ? f.h : f.w;
    const Held step = columns ? f.steps.wf : f.steps.hf;
    const int32_t middle = breadth / 2;
    ForEachBand(f, [&](int32_t i) {
        const BandEdges down = BandEdges::FromStart(i, step);
        const BandEdges up = BandEdges::FromEnd(i, step, extent);
        f.canvas.FillRect(Oriented(Rect{0, Trunc(down.outer), middle, Trunc(down.inner)}, axes));
        f.canvas.FillRect(Oriented(Rect{middle, Trunc(up.inner), breadth - 1, Trunc(up.outer)}, axes));
    });
}

} // namespace

void FillURight(const GradientFill& f) { UBands(f, Axes::AsWritten, WalkFrom::Start); }
void FillULeft(const GradientFill& f) { UBands(f, Axes::AsWritten, WalkFrom::End); }
void FillUUp(const GradientFill& f) { UBands(f, Axes::Swapped, WalkFrom::End); }
void FillUDown(const GradientFill& f) { UBands(f, Axes::Swapped, WalkFrom::Start); }

void FillQuatro(const GradientFill& f)
{
    const int32_t h2 = f.h / 2;
    ForEachBand(f, [&](int32_t i) {
        const Halves x = WidthHalves(f, i);
        const Real r = Real(i) * f.steps.hq;
        const Span top = Inset(r, 0, h2 + 1);
        const Span bottom = Inset(r, h2 - 1, f.h - 1);
        f.canvas.Rectangle(Box(x.left, top));
        f.canvas.Rectangle(Box(x.right, top));
        f.canvas.Rectangle(Box(x.left, bottom));
        f.canvas.Rectangle(Box(x.right, bottom));
    });
}

void FillDuo(const GradientFill& f)
{
    ForEachBand(f, [&](int32_t i) {
        const Halves x = WidthHalves(f, i);
        const Span y = Inset(Real(i) * f.steps.hh, 0, f.h - 1);
        f.canvas.Rectangle(Box(x.left, y));
        f.canvas.Rectangle(Box(x.right, y));
    });
}

void FillLNE(const GradientFill& f) { LBands(f, WalkFrom::Start); }
void FillLNW(const GradientFill& f) { LBands(f, WalkFrom::End); }

void FillUpDown(const GradientFill& f) { SplitBands(f, Axes::AsWritten); }
void FillLeftRight(const GradientFill& f) { SplitBands(f, Axes::Swapped); }

} // namespace shape::gradient
