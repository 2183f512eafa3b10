/*
 * Turns drawing into regions. Coverage lets a callback paint on a one-byte alpha mask laid over an
 * area. RegionFromMask scans a mask row by row into runs of non-zero pixels, merges consecutive
 * rows with identical runs into bands, and hands the bands' rectangles to one QRegion.
 */
#include "CoverageMask.h"

#include <vector>

namespace qtshape {

namespace {

using Runs = std::vector<std::pair<int, int>>; // [first, last] columns

// Splits one mask row into maximal runs of non-zero bytes, each as inclusive first and last
// columns; bytes 0,9,9,0,9 give (1,2) and (4,4).
Runs RowRuns(const QImage& mask, int y)
{
    Runs runs;
    const uchar* row = mask.constScanLine(y);
    const int w = mask.width();
    for (int x = 0; x < w;) {
        if (row[x] == 0) {
            ++x;
            continue;
        }
        const int first = x;
        while (x < w && row[x] != 0)
            ++x;
        runs.emplace_back(first, x - 1);
    }
    return runs;
}

} // namespace

QRegion Coverage(const QRect& area, const std::function<void(QPainter&)>& paint)
{
    if (area.isEmpty())
        return {};
    // One byte a pixel: a mask may be as large as the control.
    QImage mask(area.size(), QImage::Format_Alpha8);
    if (mask.isNull())
        return {};
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Shifting by -topLeft puts the owner's point area.topLeft() at mask pixel (0, 0), so the
        // callback draws in the owner's coordinates.
        painter.translate(-area.topLeft());
        paint(painter);
    }
    return RegionFromMask(mask, area.topLeft());
}

QRegion RegionFromMask(const QImage& mask, QPoint topLeft)
{
    const QImage alpha = mask.format() == QImage::Format_Alpha8 ? mask : mask.convertToFormat(QImage::Format_Alpha8);
    // Rows with the same runs are merged into one band, as QRegion keeps them.
    std::vector<QRect> rects;
    Runs band;
    int bandTop = 0;
    // Emits one rectangle per run of the pending band, covering rows bandTop to bandEnd - 1; the
    // empty band at the start emits nothing.
    auto flush = [&](int bandEnd) {
        for (const auto& [first, last] : band)
            rects.emplace_back(QPoint(topLeft.x() + first, topLeft.y() + bandTop),
                               QPoint(topLeft.x() + last, topLeft.y() + bandEnd - 1));
    };
    for (int y = 0; y < alpha.height(); ++y) {
        Runs runs = RowRuns(alpha, y);
        // A row with the same runs extends the current band; any change closes that band just
        // above y and opens a new one.
        if (runs == band)
            continue;
        flush(y);
        band = std::move(runs);
        bandTop = y;
    }
    flush(alpha.height());
    if (rects.empty())
        return {};
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

} // namespace qtshape
