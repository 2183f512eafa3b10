/*
 * Binds a TjvShape control to a QWidget. Each property setter goes through SetAndNotify, which
 * emits the change signal only when the value read back differs. Move, resize and every paint push
 * the widget's geometry into the control with the control's host detached, so that push requests
 * no repaint. A paint either draws the control straight onto the widget, or paints it into a
 * picture at the device pixel ratio. A kept picture is shown again while its key matches. No
 * picture is kept while the pen mode reads the pixels beneath or a userDraw receiver draws.
 */
#include "ShapeWidget.h"

#include "QtCanvas.h"
#include "QtColor.h"
#include "ScaledPicture.h"
#include "ShapeWidgetPrivate.h"
#include "dockrunnershape/ScaledConfiguration.h"
#include "raster/HatchPatterns.h"
#include "raster/Rop2.h"

#include <QMetaMethod>
#include <QPainter>

namespace qtshape {

// The mirrors keep the control's values; the names are checked by the tests.
static_assert(int(ShapeWidget::jstRectangle) == shape::jstRectangle && int(ShapeWidget::jstWaggle) == shape::jstWaggle
              && int(ShapeWidget::jstflower) == shape::jstflower && shape::jstflower + 1 == shape::kShapeTypeCount);
// The first and last values and the count are checked, so a value added to or dropped from either
// list breaks the build.
static_assert(int(ShapeWidget::jgdUp) == shape::jgdUp && int(ShapeWidget::jgdRCModulo) == shape::jgdRCModulo
              && int(ShapeWidget::jgdLeftRight) == shape::jgdLeftRight
              && shape::jgdLeftRight + 1 == shape::kFillDirectionCount);
static_assert(int(ShapeWidget::psClear) == shape::psClear && int(ShapeWidget::psInsideFrame) == shape::psInsideFrame);
static_assert(int(ShapeWidget::pmCopy) == shape::pmCopy && int(ShapeWidget::pmXor) == shape::pmXor
              && int(ShapeWidget::pmNotXor) == shape::pmNotXor);
static_assert(int(ShapeWidget::bsClear) == shape::bsClear && int(ShapeWidget::bsDiagCross) == shape::bsDiagCross);
static_assert(int(ShapeWidget::fsBold) == shape::fsBold && int(ShapeWidget::fsStrikeOut) == shape::fsStrikeOut);

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent), d(std::make_unique<ShapeWidgetPrivate>(*this))
{
    d->m_control.SetHost(d.get());
    // The widget takes the control's starting size, so SyncBounds writes back that size and the
    // position. It is called here because a hidden widget gets its move and resize events only
    // when shown.
    resize(d->m_control.Width(), d->m_control.Height());
    SyncBounds();
}

// The host is cleared before the private part, which holds both the control and its host, is
// destroyed.
ShapeWidget::~ShapeWidget() { d->m_control.SetHost(nullptr); }

shape::TjvShape& ShapeWidget::control() { return d->m_control; }
const shape::TjvShape& ShapeWidget::control() const { return d->m_control; }
shape::Canvas* ShapeWidget::paintCanvas() const { return d->m_control.PaintCanvas(); }
quint64 ShapeWidget::controlPaints() const { return d->m_controlPaints; }

// A top-level window's pos() is its place on the screen, not in a parent, so it counts as the
// origin.
QPoint ShapeWidget::ControlPosition() const { return isWindow() ? QPoint(0, 0) : pos(); }

void ShapeWidget::SyncBounds()
{
    // Qt repaints a moved or resized widget itself, and what of the new
    // bounds changes the picture is part of its key: the control's own call
    // for a repaint would only count as a change of its properties.
    d->m_control.SetHost(nullptr);
    const QPoint at = ControlPosition();
    d->m_control.SetBounds(at.x(), at.y(), width(), height());
    // Reattached after SetBounds, so that later property changes reach the host again.
    d->m_control.SetHost(d.get());
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    // A hidden widget hears of its geometry only when shown; a paint must not
    // wait for that, nor ask for another paint when it catches up.
    SyncBounds();
    // Assigned before painting, so that a receiver connected since the last paint is called in
    // this one.
    SyncUserDrawHook();
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    // Dropping the old picture and its key means the next keepable paint cannot match a key from
    // before.
    if (!KeepsItsPicture()) {
        d->m_pictureKey.reset();
        d->m_picture = QImage();
        // At one pixel per pixel the control paints on the widget itself,
        // where its pen modes read what lies beneath.
        if (ratio == 1.0) {
            PaintControl(painter);
            return;
        }
        // At any other ratio the control paints into a fresh picture at device resolution. Its
        // pixel ratio makes the drawImage below cover the widget's logical size. That picture is
        // not reused.
        PaintPicture(ratio);
        painter.drawImage(QPoint(0, 0), d->m_picture);
        return;
    }
    // The kept picture depends on the control's position only through where the hatch pattern
    // falls, so only the scaled position modulo kHatchPeriod enters the key.
    const QPoint at = ScaledPosition(ratio);
    // C++ % keeps the dividend's sign, so adding the period and taking % again maps every position
    // into 0 to period-1. For a period of 8, -3 gives (-3 + 8) % 8 = 5.
    const auto phase = [](int at) { return ((at % raster::kHatchPeriod) + raster::kHatchPeriod) % raster::kHatchPeriod; };
    // A new count of changes, size, hatch phase or ratio gives a new key, so any of them repaints.
    const ShapeWidgetPrivate::PictureKey key{d->m_changes, size(), QPoint(phase(at.x()), phase(at.y())), ratio};
    // An empty key, as after construction or a reset, never equals a key, so the first keepable
    // paint always paints.
    if (d->m_pictureKey != key) {
        PaintPicture(ratio);
        d->m_pictureKey = key;
    }
    painter.drawImage(QPoint(0, 0), d->m_picture);
}

QPoint ShapeWidget::ScaledPosition(qreal ratio) const
{
    const QPoint at = ControlPosition();
    return {shape::ScaledConfiguration::Scaled(at.x(), ratio), shape::ScaledConfiguration::Scaled(at.y(), ratio)};
}

void ShapeWidget::PaintControl(QPainter& painter)
{
    // Both paint paths count, so controlPaints rises only when the control really paints.
    ++d->m_controlPaints;
    // The canvas lives until the end of this method and restores the painter's state when it goes.
    QtCanvas canvas(painter, ControlPosition(), size());
    d->m_control.PaintOn(canvas);
}

void ShapeWidget::PaintPicture(qreal ratio)
{
    ++d->m_controlPaints;
    d->m_picture = scaledPicture(d->m_control, ratio);
}

bool ShapeWidget::KeepsItsPicture() const
{
    // Modes such as pmXor mix the pen with the pixels beneath, which may change without the
    // control changing. Copy-like modes and modes that leave the device need nothing from beneath.
    const raster::Rop2 rop = raster::RopFor(d->m_control.Pen().Mode());
    const bool readsDevice = !rop.IsCopyLike() && !rop.LeavesDevice();
    return !readsDevice
           && !(d->m_control.byUser() && isSignalConnected(QMetaMethod::fromSignal(&ShapeWidget::userDraw)));
}

void ShapeWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    SyncBounds();
}

void ShapeWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SyncBounds();
}

void ShapeWidget::SyncUserDrawHook()
{
    // Asked at paint time: QObject forbids asking from connectNotify.
    if (isSignalConnected(QMetaMethod::fromSignal(&ShapeWidget::userDraw)))
        d->m_control.SetonUserDraw([this](shape::TjvShape&) { emit userDraw(this); });
    else
        d->m_control.SetonUserDraw({});
}

// ---- properties -------------------------------------------------------------

template <typename Read, typename Changed, typename Set>
void ShapeWidget::SetAndNotify(Read read, Changed changed, Set set)
{
    // Compared as the property reads, so that a value the control stores
    // the same way (a font style's unknown bits) is no change.
    const auto before = (this->*read)();
    set();
    const auto after = (this->*read)();
    // A setter that stores the same value, such as setPenWidth with the current width, emits
    // nothing.
    if (after != before)
        emit (this->*changed)(after);
}

ShapeWidget::TjvShapeType ShapeWidget::Shape() const { return TjvShapeType(d->m_control.Shape()); }
void ShapeWidget::setShape(TjvShapeType shape)
{
    // The plain cast is exact because the static_asserts tie both enumerations value by value.
    SetAndNotify(&ShapeWidget::Shape, &ShapeWidget::shapeChanged,
                 [&] { d->m_control.SetShape(shape::TjvShapeType(shape)); });
}

ShapeWidget::TjvFillDirection ShapeWidget::FillDirection() const
{
    return TjvFillDirection(d->m_control.FillDirection());
}
void ShapeWidget::setFillDirection(TjvFillDirection direction)
{
    SetAndNotify(&ShapeWidget::FillDirection, &ShapeWidget::fillDirectionChanged,
                 [&] { d->m_control.SetFillDirection(shape::TjvFillDirection(direction)); });
}

bool ShapeWidget::Gradient() const { return d->m_control.Gradient(); }
void ShapeWidget::setGradient(bool on)
{
    SetAndNotify(&ShapeWidget::Gradient, &ShapeWidget::gradientChanged, [&] { d->m_control.SetGradient(on); });
}
QColor ShapeWidget::GradientColor() const { return ToQColor(d->m_control.GradientColor()); }
void ShapeWidget::setGradientColor(const QColor& color)
{
    SetAndNotify(&ShapeWidget::GradientColor, &ShapeWidget::gradientColorChanged,
                 [&] { d->m_control.SetGradientColor(FromQColor(color)); });
}

QString ShapeWidget::Caption() const
{
    const std::string& bytes = d->m_control.Caption();
    // The explicit length keeps any zero bytes inside the caption instead of stopping at the first
    // one.
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
void ShapeWidget::setCaption(const QString& caption)
{
    SetAndNotify(&ShapeWidget::Caption, &ShapeWidget::captionChanged,
                 [&] { d->m_control.SetCaption(caption.toUtf8().toStdString()); });
}

int ShapeWidget::CaptionX() const { return d->m_control.CaptionX(); }
void ShapeWidget::setCaptionX(int x)
{
    SetAndNotify(&ShapeWidget::CaptionX, &ShapeWidget::captionXChanged, [&] { d->m_control.SetCaptionX(x); });
}
int ShapeWidget::CaptionY() const { return d->m_control.CaptionY(); }
void ShapeWidget::setCaptionY(int y)
{
    SetAndNotify(&ShapeWidget::CaptionY, &ShapeWidget::captionYChanged, [&] { d->m_control.SetCaptionY(y); });
}
bool ShapeWidget::CaptionCentered() const { return d->m_control.CaptionCentered(); }
void ShapeWidget::setCaptionCentered(bool on)
{
    SetAndNotify(&ShapeWidget::CaptionCentered, &ShapeWidget::captionCenteredChanged,
                 [&] { d->m_control.SetCaptionCentered(on); });
}
int ShapeWidget::CaptionAngle() const { return d->m_control.CaptionAngle(); }
void ShapeWidget::setCaptionAngle(int degrees)
{
    SetAndNotify(&ShapeWidget::CaptionAngle, &ShapeWidget::captionAngleChanged,
                 [&] { d->m_control.SetCaptionAngle(degrees); });
}
bool ShapeWidget::byUser() const { return d->m_control.byUser(); }
void ShapeWidget::setByUser(bool on)
{
    SetAndNotify(&ShapeWidget::byUser, &ShapeWidget::byUserChanged, [&] { d->m_control.SetbyUser(on); });
}

QColor ShapeWidget::PenColor() const { return ToQColor(d->m_control.Pen().Color()); }
void ShapeWidget::setPenColor(const QColor& color)
{
    SetAndNotify(&ShapeWidget::PenColor, &ShapeWidget::penColorChanged,
                 [&] { d->m_control.Pen().SetColor(FromQColor(color)); });
}
int ShapeWidget::PenWidth() const { return d->m_control.Pen().Width(); }
void ShapeWidget::setPenWidth(int width)
{
    SetAndNotify(&ShapeWidget::PenWidth, &ShapeWidget::penWidthChanged, [&] { d->m_control.Pen().SetWidth(width); });
}
ShapeWidget::TPenStyle ShapeWidget::PenStyle() const { return TPenStyle(d->m_control.Pen().Style()); }
void ShapeWidget::setPenStyle(TPenStyle style)
{
    SetAndNotify(&ShapeWidget::PenStyle, &ShapeWidget::penStyleChanged,
                 [&] { d->m_control.Pen().SetStyle(shape::TPenStyle(style)); });
}
ShapeWidget::TPenMode ShapeWidget::PenMode() const { return TPenMode(d->m_control.Pen().Mode()); }
void ShapeWidget::setPenMode(TPenMode mode)
{
    SetAndNotify(&ShapeWidget::PenMode, &ShapeWidget::penModeChanged,
                 [&] { d->m_control.Pen().SetMode(shape::TPenMode(mode)); });
}
QColor ShapeWidget::BrushColor() const { return ToQColor(d->m_control.Brush().Color()); }
void ShapeWidget::setBrushColor(const QColor& color)
{
    SetAndNotify(&ShapeWidget::BrushColor, &ShapeWidget::brushColorChanged,
                 [&] { d->m_control.Brush().SetColor(FromQColor(color)); });
}
ShapeWidget::TBrushStyle ShapeWidget::BrushStyle() const { return TBrushStyle(d->m_control.Brush().Style()); }
void ShapeWidget::setBrushStyle(TBrushStyle style)
{
    SetAndNotify(&ShapeWidget::BrushStyle, &ShapeWidget::brushStyleChanged,
                 [&] { d->m_control.Brush().SetStyle(shape::TBrushStyle(style)); });
}

template <typename Read, typename Changed, typename Change>
void ShapeWidget::ChangeFont(Read read, Changed changed, Change change)
{
    SetAndNotify(read, changed, [&] {
        // The font is copied, one field is changed, and the whole font is set back, so the control
        // sees a single SetFont per property write.
        shape::FontState font = d->m_control.Font();
        change(font);
        d->m_control.SetFont(font);
    });
}

// fromStdString and toStdString both treat the name as UTF-8, so a name round-trips unchanged.
QString ShapeWidget::FontName() const { return QString::fromStdString(d->m_control.Font().Name); }
void ShapeWidget::setFontName(const QString& name)
{
    ChangeFont(&ShapeWidget::FontName, &ShapeWidget::fontNameChanged,
               [&](shape::FontState& f) { f.Name = name.toStdString(); });
}
int ShapeWidget::FontHeight() const { return d->m_control.Font().Height; }
void ShapeWidget::setFontHeight(int height)
{
    ChangeFont(&ShapeWidget::FontHeight, &ShapeWidget::fontHeightChanged,
               [&](shape::FontState& f) { f.Height = height; });
}
ShapeWidget::TFontStyles ShapeWidget::FontStyle() const { return TFontStyles(int(d->m_control.Font().Style)); }
void ShapeWidget::setFontStyle(TFontStyles styles)
{
    ChangeFont(&ShapeWidget::FontStyle, &ShapeWidget::fontStyleChanged,
               [&](shape::FontState& f) { f.Style = static_cast<shape::TFontStyles>(styles.toInt() & 0x0F); });
}
QColor ShapeWidget::FontColor() const { return ToQColor(d->m_control.Font().Color); }
void ShapeWidget::setFontColor(const QColor& color)
{
    ChangeFont(&ShapeWidget::FontColor, &ShapeWidget::fontColorChanged,
               [&](shape::FontState& f) { f.Color = FromQColor(color); });
}

} // namespace qtshape
