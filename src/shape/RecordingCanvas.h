#pragma once

#include "Canvas.h"
#include "dockrunnershape/dockrunnershape_export.h"

#include <string>
#include <vector>

namespace shape {

/// A canvas that draws nothing and writes one line of text per request, in
/// the trace format that tests compare and `dockrunner-shape --trace` prints.
class DOCKRUNNERSHAPE_EXPORT RecordingCanvas final : public Canvas {
public:
    /// What TextWidth and TextHeight report for any text.
    void SetTextExtent(int32_t width, int32_t height);

    /// The lines written so far, without line ends.
    const std::vector<std::string>& Lines() const { return m_lines; }
    /// All lines, each ended by LF.
    std::string Text() const;
    /// Forgets the lines written so far.
    void Clear() { m_lines.clear(); }

    void BeginPaint() override;

    void FillRect(Rect box) override;
    void Rectangle(Rect box) override;
    void Ellipse(Rect box) override;
    void RoundRect(Rect box, int32_t cornerWidth, int32_t cornerHeight) override;
    void Pie(Rect box, Point start, Point end) override;
    void Polygon(std::span<const Point> points) override;

    Region CreateRectRgn(Rect box) override;
    Region CreateEllipticRgn(Rect box) override;
    Region CreateRoundRectRgn(Rect box, int32_t cornerWidth, int32_t cornerHeight) override;
    Region CreatePolygonRgn(std::span<const Point> points, TFillMode mode) override;
    void CombineRgn(Region dest, Region a, Region b, TCombineMode mode) override;
    void SelectClipRgn(Region region) override;
    void DeleteObject(Region region) override;

    void CreateCaptionBitmap(int32_t width, int32_t height) override;
    int32_t TextWidth(const FontState& font, std::string_view text) override;
    int32_t TextHeight(const FontState& font, std::string_view text) override;
    void CaptionTextOut(int32_t x, int32_t y, std::string_view text, const LogFont& font,
                        TColor textColor) override;
    void DrawCaptionBitmap(int32_t x, int32_t y, TColor transparentColor) override;
    void FreeCaptionBitmap() override {}

    void UserDrawCalled() override;

private:
    void Draw(std::string request);
    Region NextRegion();

    std::vector<std::string> m_lines;
    int32_t m_regionCount = 0;
    int32_t m_textWidth = 0;
    int32_t m_textHeight = 0;
};

/// Text between double quotes with `"` and `\` escaped and every byte outside
/// printable ASCII written as `\xHH`.
DOCKRUNNERSHAPE_EXPORT std::string QuoteTraceText(std::string_view text);

} // namespace shape
