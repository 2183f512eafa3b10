// The window at the device pixel ratio the environment sets
// (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, Xft.dpi), which
// DOCKRUNNER_TEST_RATIO names so that a run that fell back to 1 fails: every
// page inside the window, the help text centred and whole, and the Main
// page's shape the picture that dockrunner-shape --scale paints.
#include "Launcher.h"
#include "content/HelpText.h"
#include "content/ScrollingCredits.h"
#include "dockrunner-shape/ShapeConfig.h"
#include "dockrunner-shape/ShapeImages.h"
#include "dockrunnershape/ScaledConfiguration.h"
#include "dockrunnershape/ShapeWidget.h"
#include "window/WindowLayout.h"

#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {

qreal wantedRatio()
{
    bool ok = false;
    const qreal ratio = qEnvironmentVariable("DOCKRUNNER_TEST_RATIO").toDouble(&ok);
    return ok ? ratio : 1.0;
}

// The help panel with a clock the test sets.
class StoppedCredits final : public content::ScrollingCredits {
public:
    qint64 now = 0;
    // The clock at which the text's top edge stands at `top`.
    void placeTextAt(int top) { now = qint64(cycle().viewHeight - top) * content::CreditsCycle::kStepMs; }

protected:
    qint64 elapsedMs() const override { return now; }
};

// The columns of device pixels that hold ink (anything but near-white) in
// the rows of one logical line, inside the border; none for a blank line.
struct Ink {
    qreal left = 0;
    qreal right = 0; // one past the last inked column, in logical pixels
    bool any = false;
};

Ink inkOfLine(const QImage& shot, qreal ratio, int top, int pitch)
{
    Ink ink;
    const int first = qCeil(top * ratio), last = qFloor((top + pitch) * ratio);
    const int from = qCeil(2 * ratio), to = shot.width() - qCeil(2 * ratio);
    int minX = to, maxX = -1;
    for (int y = first; y < last; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = from; x < to; ++x) {
            if (qGray(row[x]) < 224) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        }
    }
    if (maxX < 0)
        return ink;
    return {minX / ratio, (maxX + 1) / ratio, true};
}

// `text` drawn as the panel draws a line, centred across `width`, on its own
// picture at `ratio`.
QImage centredAlone(const QString& text, const QFont& font, int width, int pitch, qreal ratio)
{
    QImage line(QSize(qCeil(width * ratio), qCeil(pitch * ratio)), QImage::Format_RGB32);
    line.setDevicePixelRatio(ratio);
    line.fill(Qt::white);
    QPainter painter(&line);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, width, pitch), Qt::AlignHCenter | Qt::AlignTop, text);
    return line;
}

QImage shotOf(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void theScreenHasTheRatioAskedFor()
    {
        Launcher launcher(QByteArray(""));
        launcher.show();
        QCOMPARE(launcher.window->devicePixelRatioF(), wantedRatio());
    }

    // Each line's ink lies within a logical pixel of where it lies when the
    // line alone is drawn centred across the panel's width at the same
    // ratio: centred, whole (not cut), at its size (not magnified).
    void theHelpTextIsCentredAndWhole()
    {
        StoppedCredits credits;
        credits.resize(WindowLayout::kHelper.width, WindowLayout::kHelper.height);
        credits.show();
        QVERIFY(QTest::qWaitForWindowExposed(&credits));
        const qreal ratio = credits.devicePixelRatioF();
        QCOMPARE(ratio, wantedRatio());
        const int pitch = credits.linePitch();
        const int linesInView = (credits.height() - 2) / pitch;
        const int lines = int(content::HelpLines.size());
        int checked = 0;
        for (int firstLine = 0; firstLine < lines; firstLine += linesInView) {
            credits.placeTextAt(1 - firstLine * pitch);
            // The panel's timer moves the text to where the clock puts it.
            QTest::qWait(3 * int(content::CreditsCycle::kStepMs));
            const QImage shot = shotOf(&credits);
            for (int i = firstLine; i < std::min(firstLine + linesInView, lines); ++i) {
                const std::string_view line = content::HelpLines[size_t(i)];
                const QString text = QString::fromLatin1(line.data(), qsizetype(line.size()));
                const Ink ink = inkOfLine(shot, ratio, 1 + (i - firstLine) * pitch, pitch);
                QCOMPARE(ink.any, !text.trimmed().isEmpty());
                if (!ink.any)
                    continue;
                const Ink alone = inkOfLine(centredAlone(text, credits.textFont(), credits.width(), pitch, ratio),
                                            ratio, 0, pitch);
                const QString where = QStringLiteral("line %1 \"%2\": ink from %3 to %4, centred alone from %5 to %6")
                                          .arg(i).arg(text).arg(ink.left).arg(ink.right).arg(alone.left).arg(alone.right);
                QVERIFY2(std::abs(ink.left - alone.left) <= 1.0 && std::abs(ink.right - alone.right) <= 1.0,
                         qPrintable(where));
                ++checked;
            }
        }
        QVERIFY(checked > lines / 2);
    }

    // Step by step the text rises a logical pixel at a time, moved on screen
    // and its new row drawn: what the screen then holds is what a paint of
    // the whole panel draws, at whole and at fractional ratios alike.
    void theTextScrollsCleanly()
    {
        StoppedCredits credits;
        credits.resize(WindowLayout::kHelper.width, WindowLayout::kHelper.height);
        credits.placeTextAt(40);
        credits.show();
        QVERIFY(QTest::qWaitForWindowExposed(&credits));
        for (int step = 0; step < 12; ++step) {
            credits.now += content::CreditsCycle::kStepMs;
            QTest::qWait(int(content::CreditsCycle::kStepMs) + 10);
        }
        QCoreApplication::processEvents();
        const QImage onScreen = credits.screen()->grabWindow(credits.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage painted = shotOf(&credits);
        // The offscreen platform's grab of a scaled window holds its first
        // width x height device pixels (the top left of the panel): the
        // part both pictures hold is compared.
        const QRect common = onScreen.rect() & painted.rect();
        QVERIFY(common.width() >= credits.width() && common.height() >= credits.height());
        QVERIFY(onScreen.copy(common) == painted.copy(common));
    }

    // Every widget shown on a page lies inside the window. The help panel is
    // left out: it reaches past its page by design (5 pixels left, 2 below),
    // at every scale, and the help test above checks what it shows.
    void everyPageFitsTheWindow()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        launcher.expand();
        const QRect window = launcher.window->rect();
        for (const char* page : {"Main", "Configure", "Help", "Web Sites"}) {
            launcher.clickTab(page);
            QCoreApplication::processEvents();
            int shown = 0;
            for (QWidget* widget : launcher.window->findChildren<QWidget*>()) {
                if (!widget->isVisibleTo(launcher.window.get()) || widget->objectName() == QLatin1String("helper"))
                    continue;
                const QRect inWindow(widget->mapTo(launcher.window.get(), QPoint(0, 0)), widget->size());
                QVERIFY2(window.contains(inWindow),
                         qPrintable(QStringLiteral("%1 on %2 at %3,%4 %5x%6").arg(widget->objectName(), page)
                                        .arg(inWindow.x()).arg(inWindow.y()).arg(inWindow.width()).arg(inWindow.height())));
                ++shown;
            }
            QVERIFY(shown > 20);
        }
    }

    // What the window shows is what the shape tool paints at the same ratio.
    void theMainShapeIsTheToolsPictureAtTheRatio()
    {
        Launcher launcher(QByteArray(""));
        launcher.show();
        launcher.expand();
        auto* shape = launcher.child<qtshape::ShapeWidget>(QStringLiteral("jvShape1"));
        const qreal ratio = shape->devicePixelRatioF();
        QCOMPARE(ratio, wantedRatio());
        const QString command = QStringLiteral(
            "--shape jstWaggle --fill jgdRCModulo --gradient 1 --gradient-color clGray --brush-color clBlack "
            "--brush-style bsDiagCross --pen-color clGray --pen-width 4 --by-user 1 --font-height -11 --font-style u "
            "--left 0 --top 0 --png unused --width %1 --height %2 --scale %3")
                                    .arg(shape->width()).arg(shape->height()).arg(ratio);
        std::vector<std::string> args;
        for (const QString& arg : command.split(u' '))
            args.push_back(arg.toStdString());
        const auto parsed = shapecli::ParseCommandLine(args);
        QVERIFY2(parsed.succeeded(), qPrintable(parsed.error()));
        const shapecli::Rendered rendered = shapecli::RenderControl(parsed.value().Painted(), std::nullopt);
        QVERIFY2(rendered.succeeded(), qPrintable(rendered.error()));
        const QImage painted = rendered.value().convertToFormat(QImage::Format_ARGB32_Premultiplied);

        QImage shown(painted.size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::transparent);
        shown.setDevicePixelRatio(ratio);
        shape->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
        shown.setDevicePixelRatio(1.0);
        QCOMPARE(shown.size(), QSize(devicePixels(shape->width(), ratio), devicePixels(shape->height(), ratio)));
        QVERIFY(shown == painted);
    }

private:
    static int devicePixels(int logical, qreal ratio) { return shape::ScaledConfiguration::Scaled(logical, ratio); }
};

QTEST_MAIN(ScalingTest)
#include "ScalingTest.moc"
