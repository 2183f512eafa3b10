// Runs the dockrunner-shape tool, whose path is the first argument, and
// checks the images it writes.
#include "dockrunner-shape/ShapeImages.h"
#include "support/QtTestMain.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// Set by main from the first command-line argument before any test runs, and every tool run starts
// this path.
QString g_tool;

// What one run of the tool left behind, as filled in by RunToolWithErrors.
struct ToolRun {
    int status;
    QByteArray errors;
};

// The tool's exit status (-1 when it did not exit by itself) and what it
// wrote to standard error; with a file-size limit, every write past it fails
// as on a full disk.
ToolRun RunToolWithErrors(const QStringList& args, rlim_t fileSizeLimit = RLIM_INFINITY)
{
    QProcess tool;
    // The modifier runs in the child after fork and before exec, so the limit binds only the tool
    // and never this test process. With SIGXFSZ ignored, a write past the limit fails with EFBIG
    // rather than killing the child. Soft and hard limits are both set to the same value.
    tool.setChildProcessModifier([fileSizeLimit] {
        if (fileSizeLimit == RLIM_INFINITY)
            return;
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    tool.start(g_tool, args);
    // A tool still running after 60 seconds is reported as -1 with no errors, just like a crash,
    // so any status check fails.
    if (!tool.waitForFinished(60000))
        return {-1, {}};
    // The exit code only counts after a normal exit; a crash maps to -1.
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1, tool.readAllStandardError()};
}

int RunTool(const QStringList& args)
{
    return RunToolWithErrors(args).status;
}

// Drops the alpha byte so that expectations can be written as 0xRRGGBB.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

class ShapePng : public testing::Test {
protected:
    // A fresh directory for each test, removed with the fixture, so no file carries over from one
    // test to the next.
    QTemporaryDir m_dir;
    QString File(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
};

} // namespace

TEST_F(ShapePng, RendersTheControlAtItsSizeOverTheBackground)
{
    // The control sits at left 3, top 4, yet the outline is expected at the image's corners: the
    // PNG holds the control alone, at its own size, not the parent around it.
    const QStringList common = {"--width", "40", "--height", "30", "--left", "3", "--top", "4", "--brush-color",
                                "clRed", "--background", "clLime"};
    ASSERT_EQ(RunTool(common + QStringList{"--shape", "jstRectangle", "--png", File("rect.png")}), 0);
    const QImage rect(File("rect.png"));
    ASSERT_EQ(rect.size(), QSize(40, 30));
    EXPECT_EQ(At(rect, 0, 0), 0x000000u) << "the outline's top-left pixel";
    EXPECT_EQ(At(rect, 39, 29), 0x000000u) << "the outline's bottom-right pixel, one inside the box";
    EXPECT_EQ(At(rect, 20, 15), 0xFF0000u) << "the brush inside";

    ASSERT_EQ(RunTool(common + QStringList{"--shape", "jstEllipse", "--png", File("ellipse.png")}), 0);
    const QImage ellipse(File("ellipse.png"));
    ASSERT_EQ(ellipse.size(), QSize(40, 30));
    EXPECT_EQ(At(ellipse, 0, 0), 0x00FF00u) << "the background shows outside the shape";
    EXPECT_EQ(At(ellipse, 20, 15), 0xFF0000u);
}

TEST_F(ShapePng, NoBackgroundLeavesTheUnpaintedPixelsTransparent)
{
    ASSERT_EQ(RunTool({"--width", "40", "--height", "30", "--shape", "jstEllipse", "--brush-color", "clRed",
                       "--background", "none", "--png", File("icon.png")}),
              0);
    const QImage icon(File("icon.png"));
    ASSERT_EQ(icon.size(), QSize(40, 30));
    // With the background "none", whole pixels are compared, alpha included, so 0xFFFF0000 means
    // opaque red.
    ASSERT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "outside the ellipse";
    EXPECT_EQ(icon.pixel(20, 15), 0xFFFF0000u) << "the brush inside, opaque";
    EXPECT_EQ(icon.pixel(0, 15), 0xFF000000u) << "the outline, opaque";
}

TEST_F(ShapePng, GalleryHoldsEveryShapeInItsGrid)
{
    ASSERT_EQ(RunTool({"--width", "50", "--height", "40", "--gallery", File("gallery.png")}), 0);
    const QImage gallery(File("gallery.png"));
    shapecli::ShapeConfig config;
    config.width = 50;
    config.height = 40;
    // The expected size comes from the same LayOutGallery as the tool uses, so the test follows
    // the layout rather than fixed numbers.
    const shapecli::GalleryLayout layout = shapecli::LayOutGallery(config);
    ASSERT_EQ(gallery.size(), layout.Size());
    const QPoint first = layout.ControlAt(0);
    EXPECT_EQ(At(gallery, first.x(), first.y()), 0x000000u) << "jstRectangle's outline";
    EXPECT_EQ(At(gallery, first.x() + 25, first.y() + 20), 0xFFFFFFu) << "its white brush";
    // Cell 5 is read as jstCircle: the middle of its top edge (x + 25 is half of the 50 width) is
    // outline, and its top-left corner is background.
    const QPoint circle = layout.ControlAt(5);
    EXPECT_EQ(At(gallery, circle.x() + 25, circle.y()), 0x000000u) << "jstCircle's top";
    EXPECT_EQ(At(gallery, circle.x(), circle.y()), 0xFFFFFFu) << "the background beside it";
}

TEST_F(ShapePng, AControlWithoutPixelsFailsAndWritesNothing)
{
    // Zero width is refused with status 1 before any file is created.
    EXPECT_EQ(RunTool({"--width", "0", "--png", File("none.png")}), 1);
    EXPECT_FALSE(QFile::exists(File("none.png")));
}

// A disk that fills up during the write must cost neither the earlier
// picture nor a success status.
TEST_F(ShapePng, AWriteThatFailsKeepsTheEarlierFileAndSaysWhy)
{
    // Each kind of output is written over a file that already exists.
    const struct {
        const char* option;
        const char* file;
    } outputs[] = {{"--png", "big.png"}, {"--trace", "big.trace"}, {"--gallery", "gallery.png"}};
    for (const auto& output : outputs) {
        const QString file = File(output.file);
        QFile earlier(file);
        // The earlier contents are the 7 bytes "earlier", which must survive the failed write.
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        earlier.close();
        // A 300 x 200 gradient image is meant to need far more than the 512-byte limit, so the
        // write fails partway through.
        const ToolRun run = RunToolWithErrors({"--width", "300", "--height", "200", "--gradient", "1", "--fill",
                                           "jgdRCModulo", QString::fromLatin1(output.option), file},
                                          /*fileSizeLimit=*/512);
        EXPECT_EQ(run.status, 1) << output.option;
        // "File too large" is the system text for EFBIG, the error a write past RLIMIT_FSIZE gets.
        EXPECT_TRUE(run.errors.contains("dockrunner-shape: cannot write " + file.toLocal8Bit() + ": File too large"))
            << output.option << ": " << run.errors.toStdString();
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("earlier")) << output.option;
        // Hidden files are counted as well, so a temporary written beside the target and left
        // there raises the count above 1.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "a temporary left behind";
        // Removing the file keeps the directory at one entry for the next option's count.
        QFile::remove(file);
    }
}

int main(int argc, char** argv)
{
    return testsupport::RunQtTests<QGuiApplication>(
        argc, argv,
        [](const QStringList& arguments) {
            // The lambda receives the command-line arguments, and the first of them is the tool's
            // path.
            g_tool = arguments[0];
            return RUN_ALL_TESTS();
        },
        1, "PATH-TO-dockrunner-shape");
}

TEST_F(ShapePng, RepeatedPaintsWriteTheImageOfOnePaint)
{
    const QStringList common = {"--shape", "jstWaggle", "--fill", "jgdRCModulo", "--gradient", "1", "--width", "53",
                                "--height", "61", "--pen-width", "4", "--brush-style", "bsDiagCross"};
    ASSERT_EQ(RunTool(common + QStringList{"--png", File("once.png")}), 0);
    // Three paints into one image must give exactly the pixels of one paint, with a hatched brush
    // and a modulo gradient on a waggle shape.
    ASSERT_EQ(RunTool(common + QStringList{"--repeat", "3", "--png", File("thrice.png")}), 0);
    const QImage once(File("once.png")), thrice(File("thrice.png"));
    ASSERT_FALSE(once.isNull());
    EXPECT_EQ(once, thrice);
}
