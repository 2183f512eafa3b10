/*
 * Stores a windowless control's bounds and font, and asks an optional host to repaint only when a
 * value actually changes. It exposes the painting canvas only while Paint runs.
 */
#include "GraphicControl.h"

#include "Canvas.h"

namespace shape {

void GraphicControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height)
{
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    Invalidate();
}

void GraphicControl::SetFont(const FontState& font)
{
    if (font == m_font)
        return;
    m_font = font;
    Invalidate();
}

void GraphicControl::Invalidate()
{
    if (m_host)
        m_host->Invalidate();
}

void GraphicControl::Refresh()
{
    if (m_host)
        m_host->Refresh();
}

void GraphicControl::PaintOn(Canvas& canvas)
{
    // The guard clears the slot on every exit, even when BeginPaint or Paint throws, so
    // PaintCanvas() is null outside a paint.
    struct Scope {
        Canvas*& slot;
        ~Scope() { slot = nullptr; }
    } scope{m_paintCanvas};
    m_paintCanvas = &canvas;
    canvas.BeginPaint();
    Paint(canvas);
}

} // namespace shape
