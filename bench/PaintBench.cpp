// The cost of one paint of the shape control through the Qt canvas into an
// image, each beside one QImage::fill of the same image: the counter
// `fills` is how many such fills one paint costs.
#include "dockrunnershape/ShapeTypes.h"
#include "dockrunnershape/ShapeWidget.h"
#include "dockrunnershape/TjvShape.h"
#include "qtshape/QtCanvas.h"
#include "shape/ScaledPaint.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace shape;

namespace {

using Clock = std::chrono::steady_clock;

// The launcher's "Main" page control, in a given size and fill.
void ConfigureLauncherShape(TjvShape& control, TjvShapeType shape, TjvFillDirection fill, int width, int height)
{
    control.SetBounds(0, 0, width, height);
    control.SetShape(shape);
    control.SetGradient(true);
    control.SetFillDirection(fill);
    control.SetBrush(BrushState{clBlack, bsDiagCross});
    control.SetGradientColor(clGray);
    control.SetPen(PenState{clGray, 4, psSolid, pmCopy});
    control.SetbyUser(true);
}

// Seconds for one full fill of `image`, averaged over a short run.
double SecondsPerFill(QImage& image)
{
    int fills = 0;
    const auto start = Clock::now();
    Clock::duration spent{};
    do {
        image.fill(qRgb(fills & 0xFF, 0x80, 0x40));
        benchmark::DoNotOptimize(image.constBits());
        ++fills;
        spent = Clock::now() - start;
    } while (spent < std::chrono::milliseconds(50));
    return std::chrono::duration<double>(spent).count() / fills;
}

void PaintBesideFill(benchmark::State& state, TjvShape& control)
{
    QImage image(control.Width(), control.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    const auto start = Clock::now();
    for (auto _ : state) {
        QPainter painter(&image);
        qtshape::QtCanvas canvas(painter, QPoint(control.Left(), control.Top()), image.size());
        control.PaintOn(canvas);
        benchmark::DoNotOptimize(image.constBits());
    }
    const double perPaint = std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
    state.counters["fills"] = perPaint / SecondsPerFill(image);
}

void BM_PaintLauncherShape(benchmark::State& state)
{
    TjvShape control;
    ConfigureLauncherShape(control, jstWaggle, jgdRCModulo, int(state.range(0)), int(state.range(1)));
    PaintBesideFill(state, control);
}
BENCHMARK(BM_PaintLauncherShape)->Args({525, 625})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The launcher's shape as a screen at a device pixel ratio shows it (the
// argument in hundredths): the control scaled as the widget scales it.
void BM_PaintLauncherShapeAtScale(benchmark::State& state)
{
    TjvShape control;
    ConfigureLauncherShape(control, jstWaggle, jgdRCModulo, 525, 625);
    const ScaledPaint scaled(control, double(state.range(0)) / 100.0);
    PaintBesideFill(state, control);
}
BENCHMARK(BM_PaintLauncherShapeAtScale)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_PaintRectangleFill(benchmark::State& state)
{
    const auto fill = static_cast<TjvFillDirection>(state.range(0));
    state.SetLabel(std::string(FillDirectionName(fill).value_or("?")));
    TjvShape control;
    ConfigureLauncherShape(control, jstRectangle, fill, 525, 625);
    PaintBesideFill(state, control);
}
BENCHMARK(BM_PaintRectangleFill)->DenseRange(0, kFillDirectionCount - 1)->Unit(benchmark::kMillisecond);

// The widget painted again with nothing changed, as when the user returns to
// the page: it shows the picture kept from its last paint.
void BM_RepaintLauncherShapeKept(benchmark::State& state)
{
    qtshape::ShapeWidget widget;
    ConfigureLauncherShape(widget.control(), jstWaggle, jgdRCModulo, 525, 625);
    widget.resize(525, 625);
    QImage image(525, 625, QImage::Format_RGB32);
    image.fill(Qt::white);
    widget.render(&image);
    const quint64 paints = widget.controlPaints();
    const auto start = Clock::now();
    for (auto _ : state) {
        widget.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    const double perPaint = std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
    state.counters["fills"] = perPaint / SecondsPerFill(image);
    if (widget.controlPaints() != paints)
        state.SkipWithError("the control was painted again");
}
BENCHMARK(BM_RepaintLauncherShapeKept)->Unit(benchmark::kMillisecond);

// The baseline itself, for reading the absolute figures.
void BM_QImageFill(benchmark::State& state)
{
    QImage image(int(state.range(0)), int(state.range(1)), QImage::Format_RGB32);
    int n = 0;
    for (auto _ : state) {
        image.fill(qRgb(++n & 0xFF, 0x80, 0x40));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QImageFill)->Args({525, 625})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
