/*
 * Writes each canvas request as one line of text instead of drawing. Shape-drawing calls go
 * through Draw, which adds the pen and brush in effect at that moment. Region calls get the names
 * r1, r2 and so on from a counter that BeginPaint resets. Text measures return the values fixed by
 * SetTextExtent. Lines pile up until Clear, and Text joins them with line feeds.
 */
#include "RecordingCanvas.h"

#include <cstdio>

namespace shape {

namespace {

// Every value gets a leading space, so fields append straight after a word: {3, -4} gives " 3 -4",
// and an empty list gives nothing.
std::string Join(std::initializer_list<int32_t> values)
{
    std::string out;
    for (int32_t v : values) {
        out += ' ';
        out += std::to_string(v);
    }
    return out;
}

std::string Box(Rect r) { return Join({r.left, r.top, r.right, r.bottom}); }

// The count comes before the coordinates, so two points (1,2) and (3,4) give " 2 1 2 3 4".
std::string Points(std::span<const Point> points)
{
    std::string out = ' ' + std::to_string(points.size());
    for (Point p : points)
        out += Join({p.x, p.y});
    return out;
}

std::string Name(Region r) { return 'r' + std::to_string(r.id); }

} // namespace

std::string QuoteTraceText(std::string_view text)
{
    std::string out = "\"";
    // Works byte by byte through unsigned char, so bytes above 0x7E print as escapes rather than
    // as negative values. A tab becomes \x09, and each byte of a multi-byte UTF-8 character gets
    // its own escape.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c > 0x7E) {
            // Eight bytes hold the four characters of one escape plus the terminator.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    out += '"';
    return out;
}

void RecordingCanvas::SetTextExtent(int32_t width, int32_t height)
{
    m_textWidth = width;
    m_textHeight = height;
}

std::string RecordingCanvas::Text() const
{
    std::string out;
    for (const auto& line : m_lines) {
        out += line;
        out += '\n';
    }
    return out;
}

// Region names restart at r1 with every paint, so the trace of one paint does not depend on
// earlier ones.
void RecordingCanvas::BeginPaint() { m_regionCount = 0; }

void RecordingCanvas::Draw(std::string request)
{
    // Pen and brush are read when the request is made, so each line shows the state that would
    // have drawn it.
    const PenState& pen = Pen();
    const BrushState& brush = Brush();
    request += " | pen " + FormatColor(pen.Color) + ' ' + std::to_string(pen.Width) + ' ';
    request += PenStyleName(pen.Style);
    request += ' ';
    request += PenModeName(pen.Mode);
    request += " | brush " + FormatColor(brush.Color) + ' ';
    request += BrushStyleName(brush.Style);
    m_lines.push_back(std::move(request));
}

void RecordingCanvas::FillRect(Rect box) { Draw("FillRect" + Box(box)); }
void RecordingCanvas::Rectangle(Rect box) { Draw("Rectangle" + Box(box)); }
void RecordingCanvas::Ellipse(Rect box) { Draw("Ellipse" + Box(box)); }

void RecordingCanvas::RoundRect(Rect box, int32_t cornerWidth, int32_t cornerHeight)
{
    Draw("RoundRect" + Box(box) + Join({cornerWidth, cornerHeight}));
}

void RecordingCanvas::Pie(Rect box, Point start, Point end)
{
    Draw("Pie" + Box(box) + Join({start.x, start.y, end.x, end.y}));
}

void RecordingCanvas::Polygon(std::span<const Point> points) { Draw("Polygon" + Points(points)); }

// The pre-increment makes the first region of a paint r1.
Region RecordingCanvas::NextRegion() { return Region{++m_regionCount}; }

Region RecordingCanvas::CreateRectRgn(Rect box)
{
    Region r = NextRegion();
    m_lines.push_back("CreateRectRgn " + Name(r) + Box(box));
    return r;
}

Region RecordingCanvas::CreateEllipticRgn(Rect box)
{
    Region r = NextRegion();
    m_lines.push_back("CreateEllipticRgn " + Name(r) + Box(box));
    return r;
}

Region RecordingCanvas::CreateRoundRectRgn(Rect box, int32_t cornerWidth, int32_t cornerHeight)
{
    Region r = NextRegion();
    m_lines.push_back("CreateRoundRectRgn " + Name(r) + Box(box) + Join({cornerWidth, cornerHeight}));
    return r;
}

Region RecordingCanvas::CreatePolygonRgn(std::span<const Point> points, TFillMode mode)
{
    Region r = NextRegion();
    m_lines.push_back("CreatePolygonRgn " + Name(r) + ' ' + std::string(FillModeName(mode)) + Points(points));
    return r;
}

void RecordingCanvas::CombineRgn(Region dest, Region a, Region b, TCombineMode mode)
{
    // Only the operands are recorded; dest keeps its name and takes no new number.
    m_lines.push_back("CombineRgn " + Name(dest) + ' ' + Name(a) + ' ' + Name(b) + ' ' +
                      std::string(CombineModeName(mode)));
}

void RecordingCanvas::SelectClipRgn(Region region)
{
    m_lines.push_back("SelectClipRgn " + (region.isNull() ? std::string("NULL") : Name(region)));
}

// Deleting does not lower the counter, so a name is never reused within one paint.
void RecordingCanvas::DeleteObject(Region region) { m_lines.push_back("DeleteObject " + Name(region)); }

void RecordingCanvas::CreateCaptionBitmap(int32_t width, int32_t height)
{
    m_lines.push_back("CaptionBitmap" + Join({width, height}));
}

// The font and text are ignored; every text measures the same.
int32_t RecordingCanvas::TextWidth(const FontState&, std::string_view) { return m_textWidth; }
int32_t RecordingCanvas::TextHeight(const FontState&, std::string_view) { return m_textHeight; }

void RecordingCanvas::CaptionTextOut(int32_t x, int32_t y, std::string_view text, const LogFont& font,
                                     TColor textColor)
{
    m_lines.push_back("TextOut" + Join({x, y}) + ' ' + QuoteTraceText(text) + " | font " +
                      QuoteTraceText(font.lfFaceName) +
                      Join({font.lfHeight, font.lfWeight, font.lfItalic, font.lfUnderline, font.lfStrikeOut,
                            font.lfEscapement, font.lfOrientation}) +
                      ' ' + FormatColor(textColor));
}

void RecordingCanvas::DrawCaptionBitmap(int32_t x, int32_t y, TColor transparentColor)
{
    m_lines.push_back("DrawTransparent" + Join({x, y}) + ' ' + FormatColor(transparentColor));
}

void RecordingCanvas::UserDrawCalled() { m_lines.push_back("UserDraw"); }

} // namespace shape
