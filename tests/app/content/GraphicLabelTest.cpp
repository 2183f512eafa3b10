/*
 * Checks that GraphicLabel sizes itself to its text and how it paints that text, using the default
 * text "Dockrunner" unless a test sets another. RenderAlone sizes a label and paints it onto a
 * transparent image, and the tests then classify that image's pixels. BlackSpan measures how far
 * fully opaque pure black reaches across one row. The lean test compares that reach near the top
 * and near the foot of a run of bars.
 */
#include "content/GraphicLabel.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using content::GraphicLabel;

namespace {

// The label painted alone onto a fully transparent image.
QImage RenderAlone(GraphicLabel& label)
{
    // adjustSize resizes the label to its size hint before the image takes its size, so the whole
    // text lands inside the image.
    label.adjustSize();
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised; filling it transparent makes every pixel the label
    // leaves alone read as alpha 0, which the clear-pixel count and corner checks rely on.
    image.fill(Qt::transparent);
    // The empty offset and region render the whole widget at the image's origin.
    label.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// Leftmost and rightmost opaque black pixel of a row; {-1, -1} when none.
std::pair<int, int> BlackSpan(const QImage& image, int y)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        // qRgb gives alpha 255, so only fully opaque pure black counts; partly covered or grey
        // pixels do not widen the span.
        if (image.pixel(x, y) == qRgb(0, 0, 0)) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

} // namespace

class GraphicLabelTest : public QObject {
    Q_OBJECT
private slots:
    void sizesItselfToItsText();
    void paintsOnlyTheLettersAndTheirEdges();
    void leansTheTextBack();
};

void GraphicLabelTest::sizesItselfToItsText()
{
    GraphicLabel label;
    QCOMPARE(label.text(), "Dockrunner");
    label.show();
    // The size is polled with QTRY_COMPARE because it is set by the first paint, which can only
    // follow the window being exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    // Sized by its first paint.
    QTRY_COMPARE(label.size(), label.sizeHint());
    QVERIFY(label.width() < 640 && !label.size().isEmpty());
    const QSize title = label.size();
    label.setText("Dockrunner Dockrunner");
    // Twice the word plus a space must widen the label by more than half: a 200 px title must grow
    // past 300 px.
    QVERIFY(label.width() > title.width() * 3 / 2);
    // After setText the size already matches the hint with no waiting, unlike the first show.
    QCOMPARE(label.size(), label.sizeHint());
}

void GraphicLabelTest::paintsOnlyTheLettersAndTheirEdges()
{
    GraphicLabel label;
    const QImage image = RenderAlone(label);
    int black = 0;
    int silver = 0;
    int clear = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            black += p == qRgb(0, 0, 0);
            // Silver means opaque grey with equal channels of at least 0x90, so pure black never
            // counts as silver.
            silver += qAlpha(p) == 255 && qRed(p) >= 0x90 && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
            clear += qAlpha(p) == 0;
        }
    }
    QVERIFY2(black > 1000, "the black face");
    QVERIFY2(silver > 300, "the light and shadow edges");
    // More than a third of all pixels must be fully transparent.
    QVERIFY2(clear > image.width() * image.height() / 3, "the ground between the letters shows through");
    for (QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
}

void GraphicLabelTest::leansTheTextBack()
{
    // Upright bars have the same extent at their tops and feet; leaning back
    // in perspective, the tops draw together.
    GraphicLabel label;
    // Twelve upright bars would be as wide at the top as at the foot without the lean.
    label.setText("IIIIIIIIIIII");
    const QImage image = RenderAlone(label);
    int top = 0;
    while (top < image.height() && BlackSpan(image, top).first < 0)
        ++top;
    int bottom = image.height() - 1;
    while (bottom > top && BlackSpan(image, bottom).first < 0)
        --bottom;
    // Rows two in from the first and last rows holding black keep off the rows where the bars just
    // begin and end.
    const auto [topLeft, topRight] = BlackSpan(image, top + 2);
    const auto [footLeft, footRight] = BlackSpan(image, bottom - 2);
    // The top span must be under nine tenths of the foot span: a 300 px foot allows at most 269 px
    // at the top.
    QVERIFY2(topRight - topLeft < (footRight - footLeft) * 9 / 10,
             qPrintable(QString("top %1 px, foot %2 px").arg(topRight - topLeft).arg(footRight - footLeft)));
}

QTEST_MAIN(GraphicLabelTest)
#include "GraphicLabelTest.moc"
