#include "Gradient.h"

#include "Canvas.h"
#include "GradientBands.h"
#include "GradientFill.h"

#include <array>
#include <utility>

namespace shape {

namespace gradient {

GradientFill::Colors GradientFill::Colors::Between(TColor from, TColor to)
{
    const TColor a = ColorToRGB(from);
    const TColor b = ColorToRGB(to);
    return {GetRValue(a), GetGValue(a), GetBValue(a),
            GetRValue(b) - GetRValue(a), GetGValue(b) - GetGValue(a), GetBValue(b) - GetBValue(a)};
}

TColor GradientFill::Colors::At(int32_t i, int32_t n) const
{
    // The conversion to a byte is the wrap modulo 256.
    return RGB(static_cast<uint8_t>(r0 + MulDiv(i, dr, n)), static_cast<uint8_t>(g0 + MulDiv(i, dg, n)),
               static_cast<uint8_t>(b0 + MulDiv(i, db, n)));
}

GradientFill::Steps GradientFill::Steps::For(int32_t w, int32_t h)
{
    const Real rw = w;
    const Real rh = h;
    // The diagonal step divides the integer sum, taken in 64 bits so that no
    // size can overflow it.
    return {Held(rw / 2 / 255), Held(rh / 2 / 255), Held(rw / 255), Held(rh / 255),
            Held(rw / 4 / 255), Held(rh / 4 / 255), Held(Real(int64_t{w} + h) / 255)};
}

namespace {

// Rows (or columns) of a 256th of the extent each: on a small control most
// of them are empty, and only the bands that cross a pixel boundary show.
void FillStrips(const GradientFill& f, Axes axes)
{
    const int32_t extent = axes == Axes::Swapped ? f.w : f.h;
    const int32_t breadth = axes == Axes::Swapped ? f.h : f.w;
    for (int32_t i = 0; i < 256; ++i) {
        f.StartBand(i);
        f.canvas.FillRect(Oriented(Rect{0, MulDiv(i, extent, 256), breadth, MulDiv(i + 1, extent, 256)}, axes));
    }
}

void FillRows(const GradientFill& f) { FillStrips(f, Axes::AsWritten); }
void FillColumns(const GradientFill& f) { FillStrips(f, Axes::Swapped); }

// Boxes shrinking from all four sides by half a step per band, each painted
// over the one before. The box is stepped before it is drawn, so band 0
// already lies one step inside a box one pixel larger than the control all
// round. Past 510 pixels the last box can come out inverted by a pixel; it
// is passed on as it is.
template <typename DrawBox>
void ShrinkingBands(const GradientFill& f, DrawBox drawBox)
{
    Held x1(0), y1(0), x2(Real(f.w) + 2), y2(Real(f.h) + 2);
    ForEachBand(f, [&](int32_t) {
        x1 = Held(x1 + f.steps.wh);
        x2 = Held(x2 - f.steps.wh);
        y1 = Held(y1 + f.steps.hh);
        y2 = Held(y2 - f.steps.hh);
        drawBox(Rect{Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2)});
    });
}

// Rows (or columns) from both ends meeting in the middle, one per band and
// end. The second rectangle is inverted: the canvas fills rows bottom + 1 to
// top of it, so band i covers row extent - i from the far end (band 0 lands
// one row outside the control).
void CenterBands(const GradientFill& f, Axes axes)
{
    const int32_t extent = axes == Axes::Swapped ? f.w : f.h;
    const int32_t breadth = axes == Axes::Swapped ? f.h : f.w;
    const int32_t n = extent / 2;
    for (int32_t i = 0; i <= n; ++i) {
        // On a 0 or 1 pixel extent n is 0, every MulDiv is -1, and the one
        // band draws two empty rectangles.
        f.StartBand(i, n);
        const int32_t edge = MulDiv(i, n, n);
        const int32_t next = MulDiv(i + 1, n, n);
        f.canvas.FillRect(Oriented(Rect{0, edge, breadth, next}, axes));
        f.canvas.FillRect(Oriented(Rect{0, extent - edge, breadth, extent - next}, axes));
    }
}

// Round rectangles or ellipses closing in on the centre by half a step per
// band; `isRoundRect(i)`, asked once per band in order, picks the kind.
template <typename IsRoundRect>
void RoundRectBands(const GradientFill& f, IsRoundRect isRoundRect)
{
    const GradientFill::Steps& st = f.steps;
    ForEachBand(f, [&](int32_t i) {
        // The corner ellipse is a quarter of the band's nominal size; the
        // outermost band has square corners.
        const int32_t cw = i == 0 ? 0 : Trunc(Real(f.w) - Real(2 * i) * st.wh) / 4;
        const int32_t ch = i == 0 ? 0 : Trunc(Real(f.h) - Real(2 * i) * st.hh) / 4;
        const bool roundRect = isRoundRect(i);
        // The right edge starts at w, the bottom edge at h - 1.
        const Rect box{Trunc(Real(i) * st.wh), Trunc(Real(i) * st.hh), Trunc(Real(f.w) - Real(i) * st.wh),
                       Trunc((Real(f.h) - 1) - Real(i) * st.hh)};
        if (roundRect)
            f.canvas.RoundRect(box, cw, ch);
        else
            f.canvas.Ellipse(box);
    });
}

} // namespace

void FillRectBands(const GradientFill& f)
{
    ShrinkingBands(f, [&](Rect box) { f.canvas.FillRect(box); });
}

void FillEllipseBands(const GradientFill& f)
{
    ShrinkingBands(f, [&](Rect box) { f.canvas.Ellipse(box); });
}

void FillHorizCenter(const GradientFill& f) { CenterBands(f, Axes::Swapped); }
void FillVertCenter(const GradientFill& f) { CenterBands(f, Axes::AsWritten); }

void FillRCMix(const GradientFill& f)
{
    RoundRectBands(f, [](int32_t i) { return i < 63; });
}

void FillRCModulo(const GradientFill& f)
{
    // Decades alternate, round rectangles first: the flag flips on every
    // tenth band, band 0 included. The last six bands make a short decade of
    // ellipses.
    bool roundRects = false;
    RoundRectBands(f, [&](int32_t i) {
        if (i % 10 == 0)
            roundRects = !roundRects;
        return roundRects;
    });
}

namespace {

enum class ColorOrder { BrushFirst, GradientFirst };
using enum ColorOrder;

struct Layout {
    TjvFillDirection direction;
    void (*fill)(const GradientFill&);
    // Four layouts run from the gradient colour to the brush colour; the
    // others from the brush colour to the gradient colour.
    ColorOrder order;
};

constexpr std::array<Layout, kFillDirectionCount> kLayouts = {{
    {jgdUp, FillRows, BrushFirst},
    {jgdDown, FillRows, GradientFirst},
    {jgdLeft, FillColumns, BrushFirst},
    {jgdRight, FillColumns, GradientFirst},
    {jgdRectOut, FillRectBands, GradientFirst},
    {jgdRectIn, FillRectBands, BrushFirst},
    {jgdHorizCenter, FillHorizCenter, BrushFirst},
    {jgdVertCenter, FillVertCenter, BrushFirst},
    {jgdCircOut, FillEllipseBands, GradientFirst},
    {jgdCircIn, FillEllipseBands, BrushFirst},
    {jgdNWSE, FillNWSE, BrushFirst},
    {jgdNESW, FillNESW, BrushFirst},
    {jgdSENW, FillSENW, BrushFirst},
    {jgdSWNE, FillSWNE, BrushFirst},
    {jgdUright, FillURight, BrushFirst},
    {jgdULeft, FillULeft, BrushFirst},
    {jgdUUp, FillUUp, BrushFirst},
    {jgdUDown, FillUDown, BrushFirst},
    {jgdRCMix, FillRCMix, BrushFirst},
    {jgdRCModulo, FillRCModulo, BrushFirst},
    {jgdQuatro, FillQuatro, BrushFirst},
    {jgdDuo, FillDuo, BrushFirst},
    {jgdLNE, FillLNE, BrushFirst},
    {jgdLNW, FillLNW, BrushFirst},
    {jgdUpDown, FillUpDown, BrushFirst},
    {jgdLeftRight, FillLeftRight, BrushFirst},
}};

constexpr bool InDirectionOrder(const std::array<Layout, kFillDirectionCount>& layouts)
{
    for (size_t i = 0; i < layouts.size(); ++i) {
        if (layouts[i].direction != i)
            return false;
    }
    return true;
}
static_assert(InDirectionOrder(kLayouts), "one row per direction, in the enumeration's order");

// The from and to colours.
std::pair<TColor, TColor> Ends(const Layout* layout, const GradientSpec& spec)
{
    // A direction past the last has no layout and takes the gradient colour
    // for both ends.
    if (!layout)
        return {spec.gradientColor, spec.gradientColor};
    if (layout->order == GradientFirst)
        return {spec.gradientColor, spec.brushColor};
    return {spec.brushColor, spec.gradientColor};
}

} // namespace

} // namespace gradient

void FillGradient(Canvas& canvas, const GradientSpec& spec)
{
    using namespace gradient;
    const Layout* layout = spec.direction < kLayouts.size() ? &kLayouts[spec.direction] : nullptr;
    const auto [from, to] = Ends(layout, spec);
    const GradientFill fill(canvas, spec.width, spec.height, from, to);
    canvas.Pen().Style = psSolid;
    canvas.Pen().Mode = pmCopy;
    if (layout)
        layout->fill(fill);
}

} // namespace shape
