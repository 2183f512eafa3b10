#pragma once

#include "Canvas.h"
#include "GraphicControl.h"
#include "ShapeTypes.h"
#include "TBrush.h"
#include "TPen.h"
#include "dockrunnershape/dockrunnershape_export.h"

#include <array>
#include <functional>
#include <span>
#include <string>

namespace shape {

/// The outline tables and the per-paint frame stay out of the installed headers.
struct BoxPart;
enum class PartKind : uint8_t;
struct ShapeFrame;
class TjvShape;

/// The user draw hook: called with the control as sender, inside its paint.
using TonUserDraw = std::function<void(TjvShape& sender)>;

/// A windowless control that draws one of 69 outlines with a pen, filled
/// with a brush or with a two-colour gradient, and then either a rotated
/// caption or the user's own drawing.
class DOCKRUNNERSHAPE_EXPORT TjvShape final : public GraphicControl {
public:
    TjvShape();
    ~TjvShape() override;

    /// The outline's pen; its changes repaint the control. SetPen() copies every setting at once.
    ///@{
    TPen& Pen() { return m_pen; }
    const TPen& Pen() const { return m_pen; }
    void SetPen(const PenState& pen) { m_pen.Assign(pen); }
    ///@}

    /// The fill's brush, and the gradient's first colour; SetBrush() copies every setting at once.
    ///@{
    TBrush& Brush() { return m_brush; }
    const TBrush& Brush() const { return m_brush; }
    void SetBrush(const BrushState& brush) { m_brush.Assign(brush); }
    ///@}

    /// The outline, one of 69 (default jstRectangle).
    ///@{
    TjvShapeType Shape() const { return m_shape; }
    void SetShape(TjvShapeType shape);
    ///@}

    /// The gradient's band layout, one of 26 (default jgdUp).
    ///@{
    TjvFillDirection FillDirection() const { return m_fillDirection; }
    void SetFillDirection(TjvFillDirection direction);
    ///@}

    /// The gradient's second colour (default clBlack).
    ///@{
    TColor GradientColor() const { return m_gradientColor; }
    void SetGradientColor(TColor color);
    ///@}

    /// Whether the shape is filled with the gradient from the brush's colour to GradientColor()
    /// instead of with the brush (default off).
    ///@{
    bool Gradient() const { return m_gradient; }
    void SetGradient(bool on);
    ///@}

    /// The caption's text, as bytes (UTF-8 for the Qt canvas; default empty).
    ///@{
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    ///@}

    /// The caption's angle in degrees, counterclockwise (default 0).
    ///@{
    int32_t CaptionAngle() const { return m_captionAngle; }
    void SetCaptionAngle(int32_t degrees);
    ///@}

    /// Where the caption starts when it is not centred, in the control's coordinates.
    ///@{
    int32_t CaptionX() const { return m_captionX; }
    void SetCaptionX(int32_t x);
    int32_t CaptionY() const { return m_captionY; }
    void SetCaptionY(int32_t y);
    ///@}

    /// Whether the caption is centred in the control (default on).
    ///@{
    bool CaptionCentered() const { return m_captionCentered; }
    void SetCaptionCentered(bool on);
    ///@}

    /// The hook a paint calls after the shape in place of the caption, while byUser() is on;
    /// it draws through PaintCanvas().
    ///@{
    const TonUserDraw& onUserDraw() const { return m_onUserDraw; }
    void SetonUserDraw(TonUserDraw hook) { m_onUserDraw = std::move(hook); }
    ///@}

    /// Whether the paint calls onUserDraw() instead of drawing the caption (default off).
    ///@{
    bool byUser() const { return m_byUser; }
    void SetbyUser(bool on);
    ///@}

    /// The owned pen's and brush's change notification.
    void StyleChanged(const void* sender);

protected:
    void Paint(Canvas& canvas) override;

private:
    using Routine = void (TjvShape::*)(Canvas&, const ShapeFrame&);
    static Routine RoutineFor(TjvShapeType shape);

    /// Regions that one shape routine creates for its gradient clip.
    class ClipRegions {
    public:
        Region Add(Region r);
        std::span<const Region> All() const { return {m_items.data(), m_count}; }

    private:
        std::array<Region, 8> m_items{};
        size_t m_count = 0;
    };

    /// The per-shape protocol, shared by every routine.
    void SetSolidBrush(Canvas& canvas) const;
    void RestoreOutlinePen(Canvas& canvas) const;
    void FillGradient(Canvas& canvas) const;
    /// Selects `clip`, fills the gradient, removes every clip, deletes the
    /// regions in creation order, restores the outline pen.
    void FillThroughClip(Canvas& canvas, Region clip, const ClipRegions& created) const;
    /// When Gradient is on: a solid brush, the clip built by `build` (which
    /// creates its regions through the ClipRegions it is given and returns the
    /// one to select), the fill, and the clean-up. Nothing when it is off.
    template <typename BuildClip>
    void FillGradientThrough(Canvas& canvas, BuildClip build) const
    {
        if (!m_gradient)
            return;
        SetSolidBrush(canvas);
        ClipRegions regions;
        const Region clip = build(regions);
        FillThroughClip(canvas, clip, regions);
    }
    /// One polygon: the region from the shifted points, the outline from the points.
    void DrawPolygonShape(Canvas& canvas, std::span<const Point> points) const;
    /// A solid: the region from the silhouette, the outline from the edge path.
    void DrawSolidShape(Canvas& canvas, std::span<const Point> silhouette,
                        std::span<const Point> edgePath) const;
    /// A compound shape's clip: a destination region of kind `destination`
    /// over the full box, then the regions of the parts (two or more) in order,
    /// combined one after the other into the destination with `mode`.
    void FillCompound(Canvas& canvas, const ShapeFrame& f, PartKind destination,
                      std::span<const BoxPart> parts, TCombineMode mode) const;
    /// The compound fill, then each part's outline in order.
    void DrawCompound(Canvas& canvas, const ShapeFrame& f, PartKind destination,
                      std::span<const BoxPart> parts, TCombineMode mode) const;
    /// The region of a part, over its box shifted into the parent's coordinates.
    Region CreatePartRgn(Canvas& canvas, BoxPart part) const;
    static void DrawPart(Canvas& canvas, BoxPart part);
    static void DrawParts(Canvas& canvas, std::span<const BoxPart> parts);
    Point Shifted(Point p) const { return {p.x + Left(), p.y + Top()}; }
    Rect Shifted(Rect r) const { return r.shifted(Left(), Top()); }

    /// Rectangles, ellipses and bars.
    void DrawRectangle(Canvas& canvas, const ShapeFrame& f);
    void DrawRoundRect(Canvas& canvas, const ShapeFrame& f);
    void DrawEllipse(Canvas& canvas, const ShapeFrame& f);
    void DrawUBar(Canvas& canvas, const ShapeFrame& f);
    void DrawBar(Canvas& canvas, const ShapeFrame& f);
    void DrawFrame(Canvas& canvas, const ShapeFrame& f);
    void DrawLBar(Canvas& canvas, const ShapeFrame& f);
    /// Polygons.
    void DrawValve(Canvas& canvas, const ShapeFrame& f);
    void DrawHouse(Canvas& canvas, const ShapeFrame& f);
    void DrawTriangle(Canvas& canvas, const ShapeFrame& f);
    void DrawArrow(Canvas& canvas, const ShapeFrame& f);
    void DrawDiamond(Canvas& canvas, const ShapeFrame& f);
    void DrawOctagonOr4Point(Canvas& canvas, const ShapeFrame& f);
    void DrawHexagon(Canvas& canvas, const ShapeFrame& f);
    void DrawChair(Canvas& canvas, const ShapeFrame& f);
    void DrawWaggle(Canvas& canvas, const ShapeFrame& f);
    /// Solids and letters.
    void DrawCube(Canvas& canvas, const ShapeFrame& f);
    void DrawRoof(Canvas& canvas, const ShapeFrame& f);
    void DrawPyramid(Canvas& canvas, const ShapeFrame& f);
    void DrawMoret(Canvas& canvas, const ShapeFrame& f);
    void DrawLetter(Canvas& canvas, const ShapeFrame& f);
    void DrawMatta(Canvas& canvas, const ShapeFrame& f);
    /// Compound round shapes.
    void DrawBowl(Canvas& canvas, const ShapeFrame& f);
    void DrawCloud(Canvas& canvas, const ShapeFrame& f);
    void DrawTorus(Canvas& canvas, const ShapeFrame& f);
    void DrawTwoHoles(Canvas& canvas, const ShapeFrame& f);
    void DrawPistache(Canvas& canvas, const ShapeFrame& f);
    void DrawOneHole(Canvas& canvas, const ShapeFrame& f);
    void DrawFlower(Canvas& canvas, const ShapeFrame& f);

    /// Caption and user drawing.
    void DrawCaption(Canvas& canvas, const ShapeFrame& f);
    void DrawRotatedText(Canvas& canvas, int32_t x, int32_t y, int32_t angle, const std::string& text,
                         const FontState& font);
    void DoUserDraw(Canvas& canvas);

    TPen m_pen;
    TBrush m_brush;
    TjvShapeType m_shape = jstRectangle;
    TjvFillDirection m_fillDirection = jgdUp;
    TColor m_gradientColor = clBlack;
    bool m_gradient = false;
    std::string m_caption;
    int32_t m_captionAngle = 0;
    int32_t m_captionY = 0;
    int32_t m_captionX = 0;
    bool m_captionCentered = true;
    TonUserDraw m_onUserDraw;
    bool m_byUser = false;
};

} // namespace shape
