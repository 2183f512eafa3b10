// Whole paints of the control through the Qt canvas.
#include "Surface.h"
#include "dockrunnershape/TjvShape.h"

#include <gtest/gtest.h>

using namespace shape;
using qtshape::test::Surface;

namespace {

// Paints the whole control at position on a surface with two spare columns and rows, and returns
// the pixels that the paint changed.
QRegion PaintedControl(TjvShape& control, QPoint position = {})
{
    // Sized to hold the control at its position with two pixels to spare on the right and bottom.
    Surface s(QSize(control.Width() + position.x() + 2, control.Height() + position.y() + 2), QColor(0x12, 0x34, 0x56));
    s.Paint([&](qtshape::QtCanvas& canvas) { control.PaintOn(canvas); }, position,
            QSize(control.Width(), control.Height()));
    return s.Painted();
}

} // namespace

TEST(QtShapePaint, ANewControlDrawsItsRectangleOverItsWholeBounds)
{
    TjvShape control;
    // A default control is 65 x 65, and its rectangle must change every pixel of that area.
    EXPECT_TRUE(qtshape::test::SamePixels(PaintedControl(control), QRegion(0, 0, 65, 65)));
}

TEST(QtShapePaint, TheGradientNeverPaintsOutsideTheShape)
{
    // What the gradient covers must lie within what the same shape covers
    // when it is filled with its brush and outlined with its pen.
    const QPoint position(7, 5);
    // Both controls get the same bounds, shape, pen and byUser flag, so the gradient settings are
    // the only difference.
    auto configured = [&](TjvShape& control, int shape) {
        control.SetBounds(position.x(), position.y(), 48, 40);
        control.SetShape(static_cast<TjvShapeType>(shape));
        control.SetPen(PenState{clBlack, 3, psSolid, pmCopy});
        control.SetbyUser(true);
    };
    for (int shape = 0; shape < kShapeTypeCount; ++shape) {
        TjvShape solid;
        configured(solid, shape);
        // The reference region is computed once per shape and reused for every fill direction.
        const QRegion shapePixels = PaintedControl(solid, position);
        for (int direction = 0; direction < kFillDirectionCount; ++direction) {
            TjvShape filled;
            configured(filled, shape);
            filled.SetGradient(true);
            filled.SetGradientColor(clGray);
            filled.SetFillDirection(static_cast<TjvFillDirection>(direction));
            // These are the pixels the gradient version changes that the brush-and-pen version
            // does not; any such pixel fails the shape.
            const QRegion outside = PaintedControl(filled, position) - shapePixels;
            ASSERT_TRUE(outside.isEmpty()) << ShapeTypeName(static_cast<TjvShapeType>(shape)).value_or("?") << " with "
                                           << FillDirectionName(static_cast<TjvFillDirection>(direction)).value_or("?")
                                           << " paints " << outside.boundingRect().x() << ','
                                           << outside.boundingRect().y();
        }
    }
}
