// The caption drawn over the shape, and the user's draw hook.
#include "TjvShape.h"

#include "BoxPart.h"
#include "ShapeFrame.h"

#include <cstdlib>

namespace shape {

namespace {

// The face name field of a logical font holds 31 characters and a zero.
constexpr size_t kFaceNameMax = 31;

} // namespace

void TjvShape::DrawCaption(Canvas& canvas, const ShapeFrame& f)
{
    canvas.CreateCaptionBitmap(Width(), Height());
    const int32_t tw = canvas.TextWidth(Font(), m_caption);
    const int32_t th = canvas.TextHeight(Font(), m_caption);
    // Centred on the control, unless the text does not fit the shape's frame;
    // measured unrotated, whatever the angle.
    const int32_t x0 = tw > f.R ? 5 : static_cast<int32_t>((int64_t(Width()) - tw) / 2);
    const int32_t y0 = th > f.B ? 5 : static_cast<int32_t>((int64_t(Height()) - th) / 2);
    if (m_captionCentered)
        DrawRotatedText(canvas, x0, y0, m_captionAngle, m_caption, Font());
    else
        DrawRotatedText(canvas, m_captionX, m_captionY, m_captionAngle, m_caption, Font());
    canvas.DrawCaptionBitmap(0, 0, clWhite);
    canvas.FreeCaptionBitmap();
}

void TjvShape::DrawRotatedText(Canvas& canvas, int32_t x, int32_t y, int32_t angle, const std::string& text,
                               const FontState& font)
{
    LogFont lf;
    // A negative (character) height is asked for as a cell height.
    lf.lfHeight = font.Height < 0 ? static_cast<int32_t>(-int64_t(font.Height)) : font.Height;
    lf.lfEscapement = static_cast<int32_t>(int64_t(angle) * 10);
    lf.lfOrientation = lf.lfEscapement;
    lf.lfWeight = (font.Style & fsBold) ? 700 : 400;
    lf.lfItalic = (font.Style & fsItalic) ? 1 : 0;
    lf.lfUnderline = (font.Style & fsUnderline) ? 1 : 0;
    lf.lfStrikeOut = 0; // strike-out is never applied to the caption
    lf.lfFaceName = font.Name.substr(0, kFaceNameMax);
    // The text colour goes to the device unconverted, system colours included.
    canvas.CaptionTextOut(x, y, text, lf, font.Color);
}

void TjvShape::DoUserDraw(Canvas& canvas)
{
    if (!m_onUserDraw)
        return;
    canvas.UserDrawCalled();
    m_onUserDraw(*this);
}

} // namespace shape
