/*
 * Tests how ScaledConfiguration rounds one pixel measure and scales a whole configuration. It then
 * tests ScaledPaint, which, while it lives, makes a control paint as its scaled copy. Traces come
 * from painting onto a RecordingCanvas, so two controls paint alike exactly when their traces are
 * equal.
 */
#include "dockrunnershape/RecordingCanvas.h"
#include "dockrunnershape/ScaledConfiguration.h"
#include "dockrunnershape/TjvShape.h"
#include "shape/ScaledPaint.h"

#include <gtest/gtest.h>

using namespace shape;

namespace {

// Counts every Invalidate or Refresh the control asks of its host, to show that scaling for a
// paint asks for neither.
struct CountingHost final : ControlHost {
    int calls = 0;
    void Invalidate() override { ++calls; }
    void Refresh() override { ++calls; }
};

std::string Trace(TjvShape& control)
{
    RecordingCanvas canvas;
    control.PaintOn(canvas);
    return canvas.Text();
}

} // namespace

// Halves go away from zero, so a negative font height (a character height)
// grows as a positive one does.
TEST(ScaledConfiguration, RoundsToTheNearestPixelHalvesAwayFromZero)
{
    // Worked cases: 525 × 1.25 = 656.25 becomes 656, and -11 × 1.5 = -16.5 becomes -17.
    const struct {
        const char* name;
        int32_t logical;
        double ratio;
        int32_t scaled;
    } cases[] = {
        {"whole ratio", 525, 2, 1050},
        {"a quarter is dropped", 525, 1.25, 656},
        {"three quarters round up", 7, 1.75, 12},
        {"a half goes up", 3, 1.5, 5},
        {"a negative half goes down", -11, 1.5, -17},
        {"one pixel at 1.25 stays one", 1, 1.25, 1},
        {"zero stays zero", 0, 3, 0},
        {"negative position", -5, 1.25, -6},
        {"below one", 4, 0.5, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaledConfiguration::Scaled(c.logical, c.ratio), c.scaled) << c.name;
}

TEST(ScaledConfiguration, ScalesEveryPixelMeasureAndNothingAtOne)
{
    // Each measure is scaled on its own: 525 × 1.5 = 787.5 becomes 788, and 7 × 1.5 = 10.5 becomes
    // 11. At a ratio of 1 every value is left unchanged.
    const ScaledConfiguration own{3, -2, 525, 625, 4, -11, 10, 7};
    EXPECT_EQ(own.ScaledBy(1.0), own);
    EXPECT_EQ(own.ScaledBy(1.5), (ScaledConfiguration{5, -3, 788, 938, 6, -17, 15, 11}));
}

// The paint sees the scaled control; the host hears of nothing; afterwards
// the control is as it was and still tells its host of changes.
TEST(ScaledPaint, PaintsTheScaledControlAndGivesItsOwnBack)
{
    TjvShape control;
    control.SetBounds(2, 3, 40, 30);
    control.Pen().SetWidth(3);
    TjvShape twice;
    twice.SetBounds(4, 6, 80, 60);
    twice.Pen().SetWidth(6);
    // Both controls get the same shape, caption and font setup. The control named twice has every
    // pixel measure doubled by hand, so its plain trace is what the scaled paint must match.
    for (TjvShape* c : {&control, &twice}) {
        c->SetShape(jstEllipse);
        c->SetCaption("hi");
        c->SetCaptionCentered(false);
        c->SetCaptionX(5);
        FontState font = c->Font();
        font.Height = c == &control ? -11 : -22;
        c->SetFont(font);
    }
    twice.SetCaptionX(10);
    CountingHost host;
    control.SetHost(&host);
    const ScaledConfiguration before = ScaledConfiguration::Of(control);

    std::string scaledTrace;
    {
        const ScaledPaint scaled(control, 2.0);
        scaledTrace = Trace(control);
    }

    EXPECT_EQ(scaledTrace, Trace(twice));
    EXPECT_EQ(host.calls, 0);
    EXPECT_EQ(ScaledConfiguration::Of(control), before);
    // After the restore, a real change still reaches the host, which shows that the host link was
    // given back.
    control.SetShape(jstCircle);
    EXPECT_EQ(host.calls, 1);
}
