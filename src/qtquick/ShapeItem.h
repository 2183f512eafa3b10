#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace shape {
class Canvas;
class TjvShape;
} // namespace shape

namespace qtshape {

class ShapeItemPrivate;

// The shape control as a Qt Quick item: the properties of ShapeWidget, named
// as QML names properties (`fillDirection` for FillDirection), drawn by the
// same rasteriser into the item's image, so that its pixels equal the
// widget's. Enumerations are set by name, `shape: "jstWaggle"`: QML reaches
// a type's enumerators only through names that start with a capital.
//
// The item draws on an image of its own, so pen modes that read the pixels
// beneath (pmXor, pmNot, ...) see transparent black, not the scene below.
class ShapeItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TjvShapeType shape READ shape WRITE setShape NOTIFY shapeChanged)
    Q_PROPERTY(TjvFillDirection fillDirection READ fillDirection WRITE setFillDirection NOTIFY fillDirectionChanged)
    Q_PROPERTY(bool gradient READ gradient WRITE setGradient NOTIFY gradientChanged)
    Q_PROPERTY(QColor gradientColor READ gradientColor WRITE setGradientColor NOTIFY gradientColorChanged)
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(int captionX READ captionX WRITE setCaptionX NOTIFY captionXChanged)
    Q_PROPERTY(int captionY READ captionY WRITE setCaptionY NOTIFY captionYChanged)
    Q_PROPERTY(bool captionCentered READ captionCentered WRITE setCaptionCentered NOTIFY captionCenteredChanged)
    Q_PROPERTY(int captionAngle READ captionAngle WRITE setCaptionAngle NOTIFY captionAngleChanged)
    Q_PROPERTY(bool byUser READ byUser WRITE setByUser NOTIFY byUserChanged)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor NOTIFY penColorChanged)
    Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth NOTIFY penWidthChanged)
    Q_PROPERTY(TPenStyle penStyle READ penStyle WRITE setPenStyle NOTIFY penStyleChanged)
    Q_PROPERTY(TPenMode penMode READ penMode WRITE setPenMode NOTIFY penModeChanged)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor NOTIFY brushColorChanged)
    Q_PROPERTY(TBrushStyle brushStyle READ brushStyle WRITE setBrushStyle NOTIFY brushStyleChanged)
    Q_PROPERTY(QString fontName READ fontName WRITE setFontName NOTIFY fontNameChanged)
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight NOTIFY fontHeightChanged)
    Q_PROPERTY(TFontStyles fontStyle READ fontStyle WRITE setFontStyle NOTIFY fontStyleChanged)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor NOTIFY fontColorChanged)

public:
    // The control's enumerations, value by value and name by name as
    // ShapeWidget has them.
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
    enum TjvFillDirection {
        jgdUp, jgdDown, jgdLeft, jgdRight, jgdRectOut, jgdRectIn, jgdHorizCenter, jgdVertCenter,
        jgdCircOut, jgdCircIn, jgdNWSE, jgdNESW, jgdSENW, jgdSWNE, jgdUright, jgdULeft, jgdUUp,
        jgdUDown, jgdRCMix, jgdRCModulo, jgdQuatro, jgdDuo, jgdLNE, jgdLNW, jgdUpDown, jgdLeftRight,
    };
    Q_ENUM(TjvFillDirection)
    enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
    Q_ENUM(TPenStyle)
    enum TPenMode {
        pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
        pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor,
    };
    Q_ENUM(TPenMode)
    enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
    Q_ENUM(TBrushStyle)
    enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
    Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
    Q_FLAG(TFontStyles)

    explicit ShapeItem(QQuickItem* parent = nullptr);
    ~ShapeItem() override;

    // The control itself, for what the properties do not show (system colours).
    shape::TjvShape& control();
    // The canvas of the paint in progress, for a userDraw receiver; null outside a paint.
    shape::Canvas* paintCanvas() const;

    void paint(QPainter* painter) override;

    TjvShapeType shape() const;
    void setShape(TjvShapeType shape);
    TjvFillDirection fillDirection() const;
    void setFillDirection(TjvFillDirection direction);
    bool gradient() const;
    void setGradient(bool on);
    QColor gradientColor() const;
    void setGradientColor(const QColor& color);
    QString caption() const;
    void setCaption(const QString& caption);
    int captionX() const;
    void setCaptionX(int x);
    int captionY() const;
    void setCaptionY(int y);
    bool captionCentered() const;
    void setCaptionCentered(bool on);
    int captionAngle() const;
    void setCaptionAngle(int degrees);
    bool byUser() const;
    void setByUser(bool on);

    QColor penColor() const;
    void setPenColor(const QColor& color);
    int penWidth() const;
    void setPenWidth(int width);
    TPenStyle penStyle() const;
    void setPenStyle(TPenStyle style);
    TPenMode penMode() const;
    void setPenMode(TPenMode mode);
    QColor brushColor() const;
    void setBrushColor(const QColor& color);
    TBrushStyle brushStyle() const;
    void setBrushStyle(TBrushStyle style);

    QString fontName() const;
    void setFontName(const QString& name);
    int fontHeight() const;
    void setFontHeight(int height);
    TFontStyles fontStyle() const;
    void setFontStyle(TFontStyles styles);
    QColor fontColor() const;
    void setFontColor(const QColor& color);

signals:
    // The control's onUserDraw hook: emitted inside the paint, after the
    // shape, while byUser is on. Draw through paintCanvas().
    void userDraw(qtshape::ShapeItem* sender);

    void shapeChanged();
    void fillDirectionChanged();
    void gradientChanged();
    void gradientColorChanged();
    void captionChanged();
    void captionXChanged();
    void captionYChanged();
    void captionCenteredChanged();
    void captionAngleChanged();
    void byUserChanged();
    void penColorChanged();
    void penWidthChanged();
    void penStyleChanged();
    void penModeChanged();
    void brushColorChanged();
    void brushStyleChanged();
    void fontNameChanged();
    void fontHeightChanged();
    void fontStyleChanged();
    void fontColorChanged();

private:
    // Runs `set` and emits `changed` when the property that `read` reads
    // has another value afterwards.
    template <typename Read, typename Set>
    void SetAndNotify(Read read, void (ShapeItem::*changed)(), Set set);
    template <typename Read, typename Change>
    void ChangeFont(Read read, void (ShapeItem::*changed)(), Change change);

    std::unique_ptr<ShapeItemPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ShapeItem::TFontStyles)

} // namespace qtshape
