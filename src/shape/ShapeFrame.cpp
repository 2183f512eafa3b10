#include "ShapeFrame.h"

namespace shape {

namespace {

// Control sizes and pen widths are not range-checked by the control; wrap
// like the 32-bit registers the arithmetic was designed for rather than
// overflow.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(v); }

} // namespace

ShapeFrame ShapeFrame::Compute(int32_t width, int32_t height, int32_t penWidth, TjvShapeType shape)
{
    ShapeFrame f;
    f.L = penWidth / 2;
    f.T = f.L;
    f.W = Wrap(int64_t(width) - penWidth + 1);
    f.H = Wrap(int64_t(height) - penWidth + 1);
    if (penWidth == 0) {
        // Pen widths 0 and 1 both draw one pixel, so they share one frame.
        f.W = Wrap(int64_t(f.W) - 1);
        f.H = Wrap(int64_t(f.H) - 1);
    }
    f.M = f.W < f.H ? f.W : f.H;
    if (shape == jstSquare || shape == jstRoundSquare || shape == jstCircle) {
        f.L = Wrap(f.L + (int64_t(f.W) - f.M) / 2);
        f.T = Wrap(f.T + (int64_t(f.H) - f.M) / 2);
        f.W = f.M;
        f.H = f.M;
    }
    f.W2 = f.W / 2;
    f.W3 = f.W / 3;
    f.W4 = f.W / 4;
    f.W8 = f.W / 8;
    f.W16 = f.W / 16;
    f.H2 = f.H / 2;
    f.H3 = f.H / 3;
    f.H4 = f.H / 4;
    f.H8 = f.H / 8;
    f.H16 = f.H / 16;
    f.R = Wrap(int64_t(f.L) + f.W - 1);
    f.B = Wrap(int64_t(f.T) + f.H - 1);
    return f;
}

void PrintTo(const ShapeFrame& f, std::ostream* os)
{
    *os << "{L " << f.L << " T " << f.T << " W " << f.W << " H " << f.H << " M " << f.M << " W2 " << f.W2
        << " W3 " << f.W3 << " W4 " << f.W4 << " W8 " << f.W8 << " W16 " << f.W16 << " H2 " << f.H2 << " H3 "
        << f.H3 << " H4 " << f.H4 << " H8 " << f.H8 << " H16 " << f.H16 << " R " << f.R << " B " << f.B << '}';
}

} // namespace shape
