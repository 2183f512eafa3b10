#pragma once

#include "dockrunnershape/dockrunnershape_export.h"
#include "dockrunnershape/TjvShape.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

class QPainter;

/// The shape control on Qt: the widget, the painter function and colour conversion.
namespace qtshape {

class ShapeWidgetPrivate;

/// The shape control as a widget: every published property of TjvShape as a
/// Qt property of the same name, so that a Designer form sets them by name
/// (`Shape` = `jstWaggle`). The widget paints nothing behind the shape: the
/// parent shows wherever the shape leaves a pixel alone. Its position in its
/// parent and its size are the control's Left, Top, Width and Height, kept in
/// step by move and resize events (which a hidden widget gets when shown) and
/// before every paint.
///
/// The control keeps its caption as bytes; the widget's Caption is text, stored
/// as UTF-8, which the canvas reads back the same way.
class DOCKRUNNERSHAPE_EXPORT ShapeWidget : public QWidget {
    Q_OBJECT
    /// The outline, one of 69 (default jstRectangle).
    Q_PROPERTY(TjvShapeType Shape READ Shape WRITE setShape NOTIFY shapeChanged)
    /// The gradient's band layout, one of 26 (default jgdUp).
    Q_PROPERTY(TjvFillDirection FillDirection READ FillDirection WRITE setFillDirection NOTIFY fillDirectionChanged)
    /// Fill with a gradient from BrushColor to GradientColor instead of the brush (default false).
    Q_PROPERTY(bool Gradient READ Gradient WRITE setGradient NOTIFY gradientChanged)
    /// The gradient's second colour (default black).
    Q_PROPERTY(QColor GradientColor READ GradientColor WRITE setGradientColor NOTIFY gradientColorChanged)
    /// Text drawn over the shape (default empty).
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption NOTIFY captionChanged)
    /// Caption left when not centred (default 0).
    Q_PROPERTY(int CaptionX READ CaptionX WRITE setCaptionX NOTIFY captionXChanged)
    /// Caption top when not centred (default 0).
    Q_PROPERTY(int CaptionY READ CaptionY WRITE setCaptionY NOTIFY captionYChanged)
    /// Centre the caption in the control (default true).
    Q_PROPERTY(bool CaptionCentered READ CaptionCentered WRITE setCaptionCentered NOTIFY captionCenteredChanged)
    /// Caption angle in degrees, counterclockwise (default 0).
    Q_PROPERTY(int CaptionAngle READ CaptionAngle WRITE setCaptionAngle NOTIFY captionAngleChanged)
    /// Emit userDraw in place of drawing the caption (default false).
    Q_PROPERTY(bool byUser READ byUser WRITE setByUser NOTIFY byUserChanged)
    /// Outline colour (default black).
    Q_PROPERTY(QColor PenColor READ PenColor WRITE setPenColor NOTIFY penColorChanged)
    /// Outline width in pixels; 0 draws one pixel (default 1).
    Q_PROPERTY(int PenWidth READ PenWidth WRITE setPenWidth NOTIFY penWidthChanged)
    /// Outline style (default psSolid); above one pixel of width every style draws solid.
    Q_PROPERTY(TPenStyle PenStyle READ PenStyle WRITE setPenStyle NOTIFY penStyleChanged)
    /// How the pen combines with the pixels below (default pmCopy).
    Q_PROPERTY(TPenMode PenMode READ PenMode WRITE setPenMode NOTIFY penModeChanged)
    /// Fill colour, and the gradient's first colour (default white).
    Q_PROPERTY(QColor BrushColor READ BrushColor WRITE setBrushColor NOTIFY brushColorChanged)
    /// Fill style: solid, clear or one of six 8 x 8 hatches (default bsSolid).
    Q_PROPERTY(TBrushStyle BrushStyle READ BrushStyle WRITE setBrushStyle NOTIFY brushStyleChanged)
    /// Caption font family; fontconfig substitutes a look-alike (default MS Sans Serif).
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName NOTIFY fontNameChanged)
    /// Negative: the characters' height in pixels; positive: the cell height (default -11).
    Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight NOTIFY fontHeightChanged)
    /// Caption font styles: fsBold, fsItalic, fsUnderline, fsStrikeOut (default none).
    Q_PROPERTY(TFontStyles FontStyle READ FontStyle WRITE setFontStyle NOTIFY fontStyleChanged)
    /// Caption colour (default the system's window text colour, black).
    Q_PROPERTY(QColor FontColor READ FontColor WRITE setFontColor NOTIFY fontColorChanged)

public:
    /// Mirrors of the control's enumerations, which moc cannot read from the
    /// plain C++ headers; tied to them value by value and name by name.
    /// The control's outlines (shape::TjvShapeType), value for value and name for name.
    enum TjvShapeType {
        jstRectangle, jstSquare, jstRoundRect, jstRoundSquare, jstEllipse, jstCircle, jstValve,
        jstValveUp, jstHouse, jstTriangleRight, jstTriangleUp, jstTriangleLeft, jstTriangleDown,
        jstArrowRight, jstArrowUp, jstArrowLeft, jstArrowDown, jstDiamond, jstOctagon, jstHexagon,
        jstHexagonFlat, jstUBarUp, jstUBarLeft, jstUBarDown, jstUBarRight, jstChairLeft,
        jstChairRight, jstBowlLeft, jstBowlRight, jstBowlDown, jstBowlUp, jstIBar, jstHBar,
        jst4Point, jstWaggle, jstCloudLeft, jstCloudRight, jstDoubleOval, jstDoubleOvalV, jstTorus,
        jstFrame, jstFrameNarrow, jstLBarUpLeft, jstLBarUpRight, jstLBarLeft, jstLBarRight,
        jst2HoleHoriz, jst2HoleVert, jstCubeUpRight, jstCubeUpLeft, jstCubeDownRight,
        jstCubeDownLeft, jstCubeHalf, jstRoofRight, jstRoofLeft, jstRoofFront, jstRoofBack,
        jstPyramid, jstMoret, jstZ, jstN, jstMatta, jstPistacheTop, jstPistacheBottom,
        jstPistacheLeft, jstPistacheRight, jst1Hole, jst1HoleBig, jstflower,
    };
    Q_ENUM(TjvShapeType)
    /// The gradient's band layouts (shape::TjvFillDirection).
    enum TjvFillDirection {
        jgdUp, jgdDown, jgdLeft, jgdRight, jgdRectOut, jgdRectIn, jgdHorizCenter, jgdVertCenter,
        jgdCircOut, jgdCircIn, jgdNWSE, jgdNESW, jgdSENW, jgdSWNE, jgdUright, jgdULeft, jgdUUp,
        jgdUDown, jgdRCMix, jgdRCModulo, jgdQuatro, jgdDuo, jgdLNE, jgdLNW, jgdUpDown, jgdLeftRight,
    };
    Q_ENUM(TjvFillDirection)
    /// The pen's styles (shape::TPenStyle).
    enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
    Q_ENUM(TPenStyle)
    /// The pen's sixteen modes (shape::TPenMode).
    enum TPenMode {
        pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
        pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor,
    };
    Q_ENUM(TPenMode)
    /// The brush's styles (shape::TBrushStyle).
    enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
    Q_ENUM(TBrushStyle)
    /// The caption font's styles (shape::TFontStyle).
    enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
    /// TFontStyle values or-ed together.
    Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
    Q_FLAG(TFontStyles)

    /// A white 65 x 65 rectangle with a black one-pixel outline, as the control starts.
    explicit ShapeWidget(QWidget* parent = nullptr);
    /// Destroys the widget and its control.
    ~ShapeWidget() override;

    /// The control itself, for what the properties do not show (system colours).
    ///@{
    shape::TjvShape& control();
    const shape::TjvShape& control() const;
    ///@}

    /// The canvas of the paint in progress, for a userDraw receiver; null outside a paint.
    shape::Canvas* paintCanvas() const;
    /// How many times the control itself was painted; a paint event that
    /// shows the picture kept from the last paint does not count.
    quint64 controlPaints() const;

    /// Reads and sets the Shape property.
    ///@{
    TjvShapeType Shape() const;
    void setShape(TjvShapeType shape);
    ///@}

    /// Reads and sets the FillDirection property.
    ///@{
    TjvFillDirection FillDirection() const;
    void setFillDirection(TjvFillDirection direction);
    ///@}

    /// Reads and sets the Gradient property.
    ///@{
    bool Gradient() const;
    void setGradient(bool on);
    ///@}

    /// Reads and sets the GradientColor property.
    ///@{
    QColor GradientColor() const;
    void setGradientColor(const QColor& color);
    ///@}

    /// Reads and sets the Caption property.
    ///@{
    QString Caption() const;
    void setCaption(const QString& caption);
    ///@}

    /// Reads and sets the CaptionX property.
    ///@{
    int CaptionX() const;
    void setCaptionX(int x);
    ///@}

    /// Reads and sets the CaptionY property.
    ///@{
    int CaptionY() const;
    void setCaptionY(int y);
    ///@}

    /// Reads and sets the CaptionCentered property.
    ///@{
    bool CaptionCentered() const;
    void setCaptionCentered(bool on);
    ///@}

    /// Reads and sets the CaptionAngle property.
    ///@{
    int CaptionAngle() const;
    void setCaptionAngle(int degrees);
    ///@}

    /// Reads and sets the byUser property.
    ///@{
    bool byUser() const;
    void setByUser(bool on);
    ///@}

    /// Reads and sets the PenColor property.
    ///@{
    QColor PenColor() const;
    void setPenColor(const QColor& color);
    ///@}

    /// Reads and sets the PenWidth property.
    ///@{
    int PenWidth() const;
    void setPenWidth(int width);
    ///@}

    /// Reads and sets the PenStyle property.
    ///@{
    TPenStyle PenStyle() const;
    void setPenStyle(TPenStyle style);
    ///@}

    /// Reads and sets the PenMode property.
    ///@{
    TPenMode PenMode() const;
    void setPenMode(TPenMode mode);
    ///@}

    /// Reads and sets the BrushColor property.
    ///@{
    QColor BrushColor() const;
    void setBrushColor(const QColor& color);
    ///@}

    /// Reads and sets the BrushStyle property.
    ///@{
    TBrushStyle BrushStyle() const;
    void setBrushStyle(TBrushStyle style);
    ///@}

    /// Reads and sets the FontName property.
    ///@{
    QString FontName() const;
    void setFontName(const QString& name);
    ///@}

    /// Reads and sets the FontHeight property.
    ///@{
    int FontHeight() const;
    void setFontHeight(int height);
    ///@}

    /// Reads and sets the FontStyle property.
    ///@{
    TFontStyles FontStyle() const;
    void setFontStyle(TFontStyles styles);
    ///@}

    /// Reads and sets the FontColor property.
    ///@{
    QColor FontColor() const;
    void setFontColor(const QColor& color);
    ///@}

signals:
    /// The control's onUserDraw hook: emitted inside the paint, after the
    /// shape, while byUser is on. Draw through paintCanvas(). Each paint
    /// assigns the hook when the signal has a receiver and unassigns it when not.
    void userDraw(qtshape::ShapeWidget* sender);

    /// Each property's new value, after its setter changed what the property
    /// reads; a setter that leaves it as it was emits nothing.
    ///@{
    void shapeChanged(TjvShapeType shape);
    void fillDirectionChanged(TjvFillDirection direction);
    void gradientChanged(bool on);
    void gradientColorChanged(const QColor& color);
    void captionChanged(const QString& caption);
    void captionXChanged(int x);
    void captionYChanged(int y);
    void captionCenteredChanged(bool on);
    void captionAngleChanged(int degrees);
    void byUserChanged(bool on);
    void penColorChanged(const QColor& color);
    void penWidthChanged(int width);
    void penStyleChanged(TPenStyle style);
    void penModeChanged(TPenMode mode);
    void brushColorChanged(const QColor& color);
    void brushStyleChanged(TBrushStyle style);
    void fontNameChanged(const QString& name);
    void fontHeightChanged(int height);
    void fontStyleChanged(TFontStyles styles);
    void fontColorChanged(const QColor& color);
    ///@}

protected:
    /// Paints the control, or the picture kept from its last paint when nothing changed.
    void paintEvent(QPaintEvent* event) override;
    /// Keep the control's Left, Top, Width and Height in step with the widget.
    ///@{
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    ///@}

private:
    friend class ShapeWidgetPrivate;

    /// Left and Top: the position in the parent; a window is its own parent surface.
    QPoint ControlPosition() const;
    void SyncBounds();
    void SyncUserDrawHook();
    /// Whether the last picture may be shown again: not when a pen mode reads
    /// the pixels beneath (they may have changed) nor when a user hook draws.
    bool KeepsItsPicture() const;
    void PaintControl(QPainter& painter);
    /// The control's position in device pixels at `ratio`.
    QPoint ScaledPosition(qreal ratio) const;
    /// Paints the control into the kept picture at the device's resolution.
    void PaintPicture(qreal ratio);
    /// Runs `set` and emits `changed` when the property that `read` reads
    /// has another value afterwards.
    template <typename Read, typename Changed, typename Set>
    void SetAndNotify(Read read, Changed changed, Set set);
    /// SetAndNotify for one field of the control's font.
    template <typename Read, typename Changed, typename Change>
    void ChangeFont(Read read, Changed changed, Change change);

    /// The control and the kept picture: members can change without
    /// changing the size of the widget that applications allocate.
    std::unique_ptr<ShapeWidgetPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ShapeWidget::TFontStyles)

} // namespace qtshape
