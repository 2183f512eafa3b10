// The shape control's pixels against GDI's: every configuration of a table
// is painted as `dockrunner-shape --png` paints it (the tool's own command
// line and image code, run in this process to save a start-up per image) and
// replayed from its trace by the GDI replay tool (the argument, replay.sh,
// which runs Windows' GDI under Wine); the two images must agree pixel for pixel.
//
// Extra arguments: --only TEXT keeps the cases whose name holds TEXT;
// --keep DIR leaves the images there.
#include "dockrunner-shape/ShapeConfig.h"
#include "dockrunner-shape/ShapeImages.h"
#include "support/QtTestMain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

QString g_replay;
QString g_only;
QString g_keep;

// How a case is replayed: with the others in one Wine process, or in a
// process of its own. A region of an ellipse far taller than wide keeps rows
// that GDI (as Wine builds it) never writes: they hold whatever an earlier
// replay left in that memory, so those pictures are only GDI's own when
// nothing was replayed before them.
enum class Replay : uint8_t { Batched, Alone };

struct Case {
    QString name;
    QStringList args;
    Replay replay = Replay::Batched;
};

const char* const kShapes[] = {
    "jstRectangle", "jstSquare", "jstRoundRect", "jstRoundSquare", "jstEllipse", "jstCircle", "jstValve",
    "jstValveUp", "jstHouse", "jstTriangleRight", "jstTriangleUp", "jstTriangleLeft", "jstTriangleDown",
    "jstArrowRight", "jstArrowUp", "jstArrowLeft", "jstArrowDown", "jstDiamond", "jstOctagon", "jstHexagon",
    "jstHexagonFlat", "jstUBarUp", "jstUBarLeft", "jstUBarDown", "jstUBarRight", "jstChairLeft",
    "jstChairRight", "jstBowlLeft", "jstBowlRight", "jstBowlDown", "jstBowlUp", "jstIBar", "jstHBar",
    "jst4Point", "jstWaggle", "jstCloudLeft", "jstCloudRight", "jstDoubleOval", "jstDoubleOvalV", "jstTorus",
    "jstFrame", "jstFrameNarrow", "jstLBarUpLeft", "jstLBarUpRight", "jstLBarLeft", "jstLBarRight",
    "jst2HoleHoriz", "jst2HoleVert", "jstCubeUpRight", "jstCubeUpLeft", "jstCubeDownRight",
    "jstCubeDownLeft", "jstCubeHalf", "jstRoofRight", "jstRoofLeft", "jstRoofFront", "jstRoofBack",
    "jstPyramid", "jstMoret", "jstZ", "jstN", "jstMatta", "jstPistacheTop", "jstPistacheBottom",
    "jstPistacheLeft", "jstPistacheRight", "jst1Hole", "jst1HoleBig", "jstflower",
};

const char* const kDirections[] = {
    "jgdUp", "jgdDown", "jgdLeft", "jgdRight", "jgdRectOut", "jgdRectIn", "jgdHorizCenter", "jgdVertCenter",
    "jgdCircOut", "jgdCircIn", "jgdNWSE", "jgdNESW", "jgdSENW", "jgdSWNE", "jgdUright", "jgdULeft", "jgdUUp",
    "jgdUDown", "jgdRCMix", "jgdRCModulo", "jgdQuatro", "jgdDuo", "jgdLNE", "jgdLNW", "jgdUpDown", "jgdLeftRight",
};

QStringList Size(int width, int height, int left = 0, int top = 0)
{
    return {"--width", QString::number(width), "--height", QString::number(height), "--left", QString::number(left),
            "--top", QString::number(top)};
}

// Every configuration compared; small sizes keep the run short.
std::vector<Case> Cases()
{
    std::vector<Case> cases;
    auto add = [&](QString name, QStringList args, Replay replay = Replay::Batched) {
        cases.push_back({std::move(name), std::move(args), replay});
    };
    const QStringList colours = {"--brush-color", "0x0000C0FF", "--gradient-color", "0x00603010", "--pen-color",
                                 "0x00205080"};
    for (const char* shape : kShapes)
        for (int gradient : {0, 1})
            for (int pen : {0, 1, 4, 9})
                add(QString("%1 gradient=%2 pen=%3").arg(shape).arg(gradient).arg(pen),
                    colours + Size(71, 53, 5, 3)
                        + QStringList{"--shape", shape, "--gradient", QString::number(gradient), "--fill",
                                      "jgdCircOut", "--pen-width", QString::number(pen)});
    for (const char* direction : kDirections)
        for (const char* shape : {"jstEllipse", "jstRectangle"})
            add(QString("%1 %2").arg(shape, direction),
                colours + Size(67, 45, 2, 1) + QStringList{"--shape", shape, "--gradient", "1", "--fill", direction});
    const QSize sizes[] = {{1, 1}, {2, 3}, {3, 200}, {511, 2}, {4, 4}, {5, 7}};
    for (QSize s : sizes)
        for (const char* shape : {"jstEllipse", "jstRoundRect", "jstRectangle", "jstWaggle", "jstTorus"})
            for (int gradient : {0, 1})
                add(QString("%1 %2x%3 gradient=%4").arg(shape).arg(s.width()).arg(s.height()).arg(gradient),
                    colours + Size(s.width(), s.height())
                        + QStringList{"--shape", shape, "--gradient", QString::number(gradient), "--fill",
                                      "jgdRCModulo"},
                    s.height() > 20 * s.width() ? Replay::Alone : Replay::Batched);
    const char* const hatches[] = {"bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"};
    for (const char* hatch : hatches)
        for (int at : {0, 3, 13})
            for (const char* shape : {"jstEllipse", "jstHexagon"})
                add(QString("%1 %2 at %3").arg(shape, hatch).arg(at),
                    colours + Size(37, 29, at, at * 2 + 1)
                        + QStringList{"--shape", shape, "--brush-style", hatch, "--pen-width", "2"});
    const char* const styles[] = {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"};
    for (const char* style : styles)
        for (int pen : {1, 3})
            for (const char* shape : {"jstEllipse", "jstRoundRect", "jstOctagon", "jstRectangle"})
                add(QString("%1 %2 pen=%3").arg(shape, style).arg(pen),
                    colours + Size(61, 43, 1, 2)
                        + QStringList{"--shape", shape, "--pen-style", style, "--pen-width", QString::number(pen)});
    const char* const modes[] = {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot",
                                 "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask",
                                 "pmNotMask", "pmXor", "pmNotXor"};
    for (const char* mode : modes)
        for (int pen : {1, 5})
            for (const char* shape : {"jstEllipse", "jstTriangleUp", "jstCubeUpRight"})
                add(QString("%1 %2 pen=%3").arg(shape, mode).arg(pen),
                    colours + Size(47, 39, 0, 0)
                        + QStringList{"--shape", shape, "--pen-mode", mode, "--pen-width", QString::number(pen),
                                      "--brush-style", pen == 5 ? "bsCross" : "bsSolid"});
    for (const char* shape : {"jstTorus", "jst2HoleHoriz", "jstFrame", "jstDoubleOval", "jstCloudLeft", "jst1HoleBig"})
        for (const char* direction : {"jgdRCMix", "jgdCircIn", "jgdQuatro"})
            add(QString("%1 clipped %2").arg(shape, direction),
                colours + Size(83, 61, 9, 17) + QStringList{"--shape", shape, "--gradient", "1", "--fill", direction});
    // Wide flat controls in every fill of ellipses and round rectangles:
    // bands a pixel or two high, corners that are all of a band. Their
    // mirrors, thin tall controls, have no reference: the ellipse walk of
    // GDI's region (as Wine builds it) stops at the middle column, short of
    // the last rows of an ellipse some 30 times taller than wide, and those
    // rows keep whatever the memory held (three replays of one trace differ).
    const QSize flat[] = {{255, 7}, {400, 10}, {513, 14}};
    for (QSize s : flat)
        for (const char* direction : {"jgdCircOut", "jgdCircIn", "jgdRCMix", "jgdRCModulo"})
            add(QString("jstRectangle %1 %2x%3").arg(direction).arg(s.width()).arg(s.height()),
                colours + Size(s.width(), s.height())
                    + QStringList{"--shape", "jstRectangle", "--gradient", "1", "--fill", direction});
    // The launcher's shape as screens at 1.5 and 2 device pixels to one show it.
    for (const char* scale : {"1.5", "2"})
        add(QString("launcher's shape at scale %1").arg(scale),
            QStringList{"--shape", "jstWaggle", "--fill", "jgdRCModulo", "--gradient", "1", "--gradient-color", "clGray",
                        "--brush-color", "clBlack", "--brush-style", "bsDiagCross", "--pen-color", "clGray",
                        "--pen-width", "4", "--by-user", "1", "--scale", scale}
                + Size(525, 625));
    return cases;
}

int RunProgram(const QString& program, const QStringList& args, QString* errors = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);
    if (!p.waitForFinished(300000))
        return -1;
    if (errors)
        *errors = QString::fromLocal8Bit(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// How many pixels agree, and where the first disagreement is.
struct Match {
    qint64 equal = 0;
    qint64 total = 0;
    QPoint first{-1, -1};
};

Match Compare(const QImage& ours, const QImage& gdi)
{
    Match m;
    m.total = qint64(gdi.width()) * gdi.height();
    for (int y = 0; y < gdi.height(); ++y)
        for (int x = 0; x < gdi.width(); ++x) {
            if ((ours.pixel(x, y) & 0xFFFFFF) == (gdi.pixel(x, y) & 0xFFFFFF))
                ++m.equal;
            else if (m.first.x() < 0)
                m.first = QPoint(x, y);
        }
    return m;
}

} // namespace

TEST(ShapeGdiReplay, EveryPixelMatchesGdi)
{
    QTemporaryDir temp;
    const QString dir = g_keep.isEmpty() ? temp.path() : g_keep;
    QDir().mkpath(dir);
    std::vector<Case> cases;
    for (Case& c : Cases())
        if (g_only.isEmpty() || c.name.contains(g_only))
            cases.push_back(std::move(c));
    ASSERT_FALSE(cases.empty());

    QFile list(dir + "/batch.txt");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    for (size_t i = 0; i < cases.size(); ++i) {
        const QString base = QString("%1/case%2").arg(dir).arg(i);
        std::vector<std::string> args;
        for (const QString& a : cases[i].args + QStringList{"--background", "0x00FF00FF", "--png", base + ".png"})
            args.push_back(a.toStdString());
        const auto parsed = shapecli::ParseCommandLine(args);
        ASSERT_TRUE(parsed.succeeded()) << cases[i].name.toStdString() << ": " << parsed.error().toStdString();
        QFile trace(base + ".trace");
        ASSERT_TRUE(trace.open(QIODevice::WriteOnly));
        trace.write(QByteArray::fromStdString(shapecli::PaintTrace(parsed.value().Painted())));
        trace.close();
        const auto rendered = shapecli::RenderControl(parsed.value().Painted(), parsed.value().background);
        ASSERT_TRUE(rendered.succeeded()) << cases[i].name.toStdString() << ": " << rendered.error().toStdString();
        ASSERT_TRUE(rendered.value().save(base + ".png")) << cases[i].name.toStdString();
        if (cases[i].replay == Replay::Batched) {
            list.write(QString("%1.trace %1.ppm --background 0x00FF00FF\n").arg(base).toUtf8());
            continue;
        }
        QString errors;
        ASSERT_EQ(RunProgram(g_replay, {base + ".trace", base + ".ppm", "--background", "0x00FF00FF"}, &errors), 0)
            << errors.toStdString();
    }
    list.close();
    QString replayErrors;
    const int replayed = RunProgram(g_replay, {"--batch", list.fileName()}, &replayErrors);
    ASSERT_EQ(replayed, 0) << replayErrors.toStdString();

    int exact = 0;
    double sum = 0, worst = 100;
    for (size_t i = 0; i < cases.size(); ++i) {
        const QString base = QString("%1/case%2").arg(dir).arg(i);
        const QImage ours(base + ".png"), gdi(base + ".ppm");
        ASSERT_FALSE(gdi.isNull()) << cases[i].name.toStdString();
        ASSERT_EQ(ours.size(), gdi.size()) << cases[i].name.toStdString();
        const Match m = Compare(ours, gdi);
        const double percent = 100.0 * double(m.equal) / double(m.total);
        sum += percent;
        worst = std::min(worst, percent);
        exact += m.equal == m.total;
        EXPECT_EQ(m.equal, m.total) << cases[i].name.toStdString() << " (case" << i << "): " << percent
                                    << " % equal, first difference at " << m.first.x() << ',' << m.first.y();
    }
    std::printf("%d of %zu images exact; pixels equal: %.3f %% on average, %.3f %% on the worst image\n", exact,
                cases.size(), sum / double(cases.size()), worst);
}

// What CTest takes for a skipped test (SKIP_RETURN_CODE in CMakeLists.txt).
constexpr int kSkipped = 77;

int main(int argc, char** argv)
{
    return testsupport::RunQtTests<QGuiApplication>(
        argc, argv,
        [](const QStringList& arguments) {
            g_replay = arguments[0];
            for (qsizetype i = 1; i + 1 < arguments.size(); i += 2)
                (arguments[i] == QLatin1String("--only") ? g_only : g_keep) = arguments[i + 1];
            if (QStandardPaths::findExecutable("wine").isEmpty() || !QFile::exists(g_replay)) {
                // CI installs Wine: there a missing one is a broken set-up, not a pass.
                const bool ci = qEnvironmentVariable("CI") == QLatin1String("true");
                std::printf("Wine or the replay tool is missing: nothing compared\n");
                return ci ? 1 : kSkipped;
            }
            return RUN_ALL_TESTS();
        },
        1, "REPLAY_SH [--only TEXT] [--keep DIR]");
}
