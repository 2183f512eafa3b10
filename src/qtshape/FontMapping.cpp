/*
 * Builds the caption's aliased QFonts either from the control's font state or from a logical font.
 * Both pass through one helper that sets the face, weight, italic, underline and strike-out, and
 * converts a non-zero height through PixelSizeFor.
 */
#include "FontMapping.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace qtshape {

namespace {

// Glyphs beyond this size are never visible whole on a control, and Qt's
// fixed-point font metrics stop far above it.
constexpr int kMaxPixelSize = 32767;

QFont BaseFont(const std::string& face, int32_t height, int weight, bool italic, bool underline, bool strikeOut)
{
    QFont font(QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size())));
    font.setStyleStrategy(QFont::NoAntialias);
    // A weight of 0 means the default 400; any other weight is clamped to Qt's range of 1 to 1000.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight == 0 ? 400 : weight, 1, 1000)));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    if (height != 0)
        font.setPixelSize(PixelSizeFor(font, height));
    return font;
}

} // namespace

int PixelSizeFor(const QFont& font, int32_t height)
{
    // A negative height is the em size itself, so -12 gives 12. The value is negated in 64 bits so
    // that the lowest int32 does not overflow.
    if (height < 0)
        return static_cast<int>(std::min<int64_t>(-int64_t(height), kMaxPixelSize));
    const int cell = std::min<int32_t>(height, kMaxPixelSize);
    QFont probe = font;
    probe.setPixelSize(cell);
    const QFontMetricsF metrics(probe);
    const double probeCell = metrics.ascent() + metrics.descent();
    // A font that reports no cell height falls back to the requested height, at least 1.
    if (probeCell <= 0)
        return std::max(cell, 1);
    // A positive height is a cell height: the font is probed at that pixel size and scaled by the
    // ratio. A cell of 20 with a probed ascent plus descent of 25 gives round(400 / 25) = 16.
    const double size = std::round(cell * cell / probeCell);
    return static_cast<int>(std::clamp(size, 1.0, double(kMaxPixelSize)));
}

QFont FontFor(const shape::FontState& font)
{
    using namespace shape;
    return BaseFont(font.Name, font.Height, (font.Style & fsBold) ? 700 : 400, font.Style & fsItalic,
                    font.Style & fsUnderline, font.Style & fsStrikeOut);
}

QFont FontFor(const shape::LogFont& font)
{
    return BaseFont(font.lfFaceName, font.lfHeight, font.lfWeight, font.lfItalic != 0, font.lfUnderline != 0,
                    font.lfStrikeOut != 0);
}

} // namespace qtshape
