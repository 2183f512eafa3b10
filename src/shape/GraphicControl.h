#pragma once

#include "CanvasTypes.h"
#include "dockrunnershape/dockrunnershape_export.h"

#include <cstdint>

namespace shape {

class Canvas;

/// What a windowless control asks of the window that shows it.
class DOCKRUNNERSHAPE_EXPORT ControlHost {
public:
    virtual ~ControlHost() = default;
    /// Mark the control for a later repaint.
    virtual void Invalidate() = 0;
    /// Repaint the control now.
    virtual void Refresh() = 0;
};

/// A control without a window of its own: a position and size in its parent,
/// a font, and a canvas that exists only while it paints.
class DOCKRUNNERSHAPE_EXPORT GraphicControl {
public:
    GraphicControl() = default;
    GraphicControl(const GraphicControl&) = delete;
    GraphicControl& operator=(const GraphicControl&) = delete;
    virtual ~GraphicControl() = default;

    /// The position in the parent (Left, Top) and the size (Width, Height), in pixels.
    ///@{
    int32_t Left() const { return m_left; }
    int32_t Top() const { return m_top; }
    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    ///@}

    /// Moves and resizes; repaints when anything changed.
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);

    /// The font the caption is measured and drawn with.
    const FontState& Font() const { return m_font; }
    /// Changes the font; repaints when it differs.
    void SetFont(const FontState& font);

    /// The window that shows the control and hears its repaint requests; null for none.
    void SetHost(ControlHost* host) { m_host = host; }
    /// The host set by SetHost(); null for none.
    ControlHost* Host() const { return m_host; }
    /// Asks the host for a later repaint; nothing without a host.
    void Invalidate();
    /// Asks the host to repaint now; nothing without a host.
    void Refresh();

    /// Paints through `canvas`, which stays reachable as PaintCanvas() for the
    /// duration (a user draw hook draws through it).
    void PaintOn(Canvas& canvas);
    /// The canvas of the paint in progress; null outside a paint.
    Canvas* PaintCanvas() const { return m_paintCanvas; }

protected:
    /// Draws the control; PaintOn() calls it.
    virtual void Paint(Canvas& canvas) = 0;

private:
    ControlHost* m_host = nullptr;
    Canvas* m_paintCanvas = nullptr;
    FontState m_font;
    int32_t m_left = 0;
    int32_t m_top = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
};

} // namespace shape
