#include "ShapeWidget.h"

#include "HatchPatterns.h"
#include "QtCanvas.h"
#include "QtColor.h"
#include "Rop2.h"
#include "ScaledConfiguration.h"
#include "ScaledPaint.h"

#include <QMetaMethod>
#include <QPainter>

namespace qtshape {

// The mirrors keep the control's values; the names are checked by the tests.
static_assert(int(ShapeWidget::jstRectangle) == shape::jstRectangle && int(ShapeWidget::jstWaggle) == shape::jstWaggle
              && int(ShapeWidget::jstflower) == shape::jstflower && shape::jstflower + 1 == shape::kShapeTypeCount);
static_assert(int(ShapeWidget::jgdUp) == shape::jgdUp && int(ShapeWidget::jgdRCModulo) == shape::jgdRCModulo
              && int(ShapeWidget::jgdLeftRight) == shape::jgdLeftRight
              && shape::jgdLeftRight + 1 == shape::kFillDirectionCount);
static_assert(int(ShapeWidget::psClear) == shape::psClear && int(ShapeWidget::psInsideFrame) == shape::psInsideFrame);
static_assert(int(ShapeWidget::pmCopy) == shape::pmCopy && int(ShapeWidget::pmXor) == shape::pmXor
              && int(ShapeWidget::pmNotXor) == shape::pmNotXor);
static_assert(int(ShapeWidget::bsClear) == shape::bsClear && int(ShapeWidget::bsDiagCross) == shape::bsDiagCross);
static_assert(int(ShapeWidget::fsBold) == shape::fsBold && int(ShapeWidget::fsStrikeOut) == shape::fsStrikeOut);

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent)
{
    m_control.SetHost(this);
    resize(m_control.Width(), m_control.Height());
    SyncBounds();
}

ShapeWidget::~ShapeWidget() { m_control.SetHost(nullptr); }

void ShapeWidget::Invalidate()
{
    ++m_changes;
    update();
}

void ShapeWidget::Refresh()
{
    ++m_changes;
    repaint();
}

QPoint ShapeWidget::ControlPosition() const { return isWindow() ? QPoint(0, 0) : pos(); }

void ShapeWidget::SyncBounds()
{
    // Qt repaints a moved or resized widget itself, and what of the new
    // bounds changes the picture is part of its key: the control's own call
    // for a repaint would only count as a change of its properties.
    m_control.SetHost(nullptr);
    const QPoint at = ControlPosition();
    m_control.SetBounds(at.x(), at.y(), width(), height());
    m_control.SetHost(this);
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    // A hidden widget hears of its geometry only when shown; a paint must not
    // wait for that, nor ask for another paint when it catches up.
    SyncBounds();
    SyncUserDrawHook();
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (!KeepsItsPicture()) {
        m_pictureKey.reset();
        m_picture = QImage();
        // At one pixel per pixel the control paints on the widget itself,
        // where its pen modes read what lies beneath.
        if (ratio == 1.0) {
            PaintControl(painter);
            return;
        }
        PaintPicture(ratio);
        painter.drawImage(QPoint(0, 0), m_picture);
        return;
    }
    const QPoint at = ScaledPosition(ratio);
    const auto phase = [](int at) { return ((at % raster::kHatchPeriod) + raster::kHatchPeriod) % raster::kHatchPeriod; };
    const PictureKey key{m_changes, size(), QPoint(phase(at.x()), phase(at.y())), ratio};
    if (m_pictureKey != key) {
        PaintPicture(ratio);
        m_pictureKey = key;
    }
    painter.drawImage(QPoint(0, 0), m_picture);
}

QPoint ShapeWidget::ScaledPosition(qreal ratio) const
{
    const QPoint at = ControlPosition();
    return {shape::ScaledConfiguration::Scaled(at.x(), ratio), shape::ScaledConfiguration::Scaled(at.y(), ratio)};
}

void ShapeWidget::PaintControl(QPainter& painter)
{
    ++m_controlPaints;
    QtCanvas canvas(painter, ControlPosition(), size());
    m_control.PaintOn(canvas);
}

void ShapeWidget::PaintPicture(qreal ratio)
{
    // The picture the same control paints at `ratio` times its size, one
    // image pixel to a device pixel; transparent where the shape leaves the
    // parent alone.
    const shape::ScaledPaint scaled(m_control, this, ratio);
    m_picture = QImage(QSize(m_control.Width(), m_control.Height()).expandedTo(QSize(1, 1)),
                       QImage::Format_ARGB32_Premultiplied);
    m_picture.fill(Qt::transparent);
    {
        QPainter onPicture(&m_picture);
        ++m_controlPaints;
        QtCanvas canvas(onPicture, QPoint(m_control.Left(), m_control.Top()), m_picture.size());
        m_control.PaintOn(canvas);
    }
    m_picture.setDevicePixelRatio(ratio);
}

bool ShapeWidget::KeepsItsPicture() const
{
    const raster::Rop2 rop = raster::RopFor(m_control.Pen().Mode());
    const bool readsDevice = !rop.IsCopyLike() && !rop.LeavesDevice();
    return !readsDevice && !(m_control.byUser() && isSignalConnected(QMetaMethod::fromSignal(&ShapeWidget::userDraw)));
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
        m_control.SetonUserDraw([this](shape::TjvShape&) { emit userDraw(this); });
    else
        m_control.SetonUserDraw({});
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
    if (after != before)
        emit (this->*changed)(after);
}

ShapeWidget::TjvShapeType ShapeWidget::Shape() const { return TjvShapeType(m_control.Shape()); }
void ShapeWidget::setShape(TjvShapeType shape)
{
    SetAndNotify(&ShapeWidget::Shape, &ShapeWidget::shapeChanged,
                 [&] { m_control.SetShape(shape::TjvShapeType(shape)); });
}

ShapeWidget::TjvFillDirection ShapeWidget::FillDirection() const
{
    return TjvFillDirection(m_control.FillDirection());
}
void ShapeWidget::setFillDirection(TjvFillDirection direction)
{
    SetAndNotify(&ShapeWidget::FillDirection, &ShapeWidget::fillDirectionChanged,
                 [&] { m_control.SetFillDirection(shape::TjvFillDirection(direction)); });
}

bool ShapeWidget::Gradient() const { return m_control.Gradient(); }
void ShapeWidget::setGradient(bool on)
{
    SetAndNotify(&ShapeWidget::Gradient, &ShapeWidget::gradientChanged, [&] { m_control.SetGradient(on); });
}
QColor ShapeWidget::GradientColor() const { return ToQColor(m_control.GradientColor()); }
void ShapeWidget::setGradientColor(const QColor& color)
{
    SetAndNotify(&ShapeWidget::GradientColor, &ShapeWidget::gradientColorChanged,
                 [&] { m_control.SetGradientColor(FromQColor(color)); });
}

QString ShapeWidget::Caption() const
{
    const std::string& bytes = m_control.Caption();
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
void ShapeWidget::setCaption(const QString& caption)
{
    SetAndNotify(&ShapeWidget::Caption, &ShapeWidget::captionChanged,
                 [&] { m_control.SetCaption(caption.toUtf8().toStdString()); });
}

int ShapeWidget::CaptionX() const { return m_control.CaptionX(); }
void ShapeWidget::setCaptionX(int x)
{
    SetAndNotify(&ShapeWidget::CaptionX, &ShapeWidget::captionXChanged, [&] { m_control.SetCaptionX(x); });
}
int ShapeWidget::CaptionY() const { return m_control.CaptionY(); }
void ShapeWidget::setCaptionY(int y)
{
    SetAndNotify(&ShapeWidget::CaptionY, &ShapeWidget::captionYChanged, [&] { m_control.SetCaptionY(y); });
}
bool ShapeWidget::CaptionCentered() const { return m_control.CaptionCentered(); }
void ShapeWidget::setCaptionCentered(bool on)
{
    SetAndNotify(&ShapeWidget::CaptionCentered, &ShapeWidget::captionCenteredChanged,
                 [&] { m_control.SetCaptionCentered(on); });
}
int ShapeWidget::CaptionAngle() const { return m_control.CaptionAngle(); }
void ShapeWidget::setCaptionAngle(int degrees)
{
    SetAndNotify(&ShapeWidget::CaptionAngle, &ShapeWidget::captionAngleChanged,
                 [&] { m_control.SetCaptionAngle(degrees); });
}
bool ShapeWidget::byUser() const { return m_control.byUser(); }
void ShapeWidget::setByUser(bool on)
{
    SetAndNotify(&ShapeWidget::byUser, &ShapeWidget::byUserChanged, [&] { m_control.SetbyUser(on); });
}

QColor ShapeWidget::PenColor() const { return ToQColor(m_control.Pen().Color()); }
void ShapeWidget::setPenColor(const QColor& color)
{
    SetAndNotify(&ShapeWidget::PenColor, &ShapeWidget::penColorChanged,
                 [&] { m_control.Pen().SetColor(FromQColor(color)); });
}
int ShapeWidget::PenWidth() const { return m_control.Pen().Width(); }
void ShapeWidget::setPenWidth(int width)
{
    SetAndNotify(&ShapeWidget::PenWidth, &ShapeWidget::penWidthChanged, [&] { m_control.Pen().SetWidth(width); });
}
ShapeWidget::TPenStyle ShapeWidget::PenStyle() const { return TPenStyle(m_control.Pen().Style()); }
void ShapeWidget::setPenStyle(TPenStyle style)
{
    SetAndNotify(&ShapeWidget::PenStyle, &ShapeWidget::penStyleChanged,
                 [&] { m_control.Pen().SetStyle(shape::TPenStyle(style)); });
}
ShapeWidget::TPenMode ShapeWidget::PenMode() const { return TPenMode(m_control.Pen().Mode()); }
void ShapeWidget::setPenMode(TPenMode mode)
{
    SetAndNotify(&ShapeWidget::PenMode, &ShapeWidget::penModeChanged,
                 [&] { m_control.Pen().SetMode(shape::TPenMode(mode)); });
}
QColor ShapeWidget::BrushColor() const { return ToQColor(m_control.Brush().Color()); }
void ShapeWidget::setBrushColor(const QColor& color)
{
    SetAndNotify(&ShapeWidget::BrushColor, &ShapeWidget::brushColorChanged,
                 [&] { m_control.Brush().SetColor(FromQColor(color)); });
}
ShapeWidget::TBrushStyle ShapeWidget::BrushStyle() const { return TBrushStyle(m_control.Brush().Style()); }
void ShapeWidget::setBrushStyle(TBrushStyle style)
{
    SetAndNotify(&ShapeWidget::BrushStyle, &ShapeWidget::brushStyleChanged,
                 [&] { m_control.Brush().SetStyle(shape::TBrushStyle(style)); });
}

template <typename Read, typename Changed, typename Change>
void ShapeWidget::ChangeFont(Read read, Changed changed, Change change)
{
    SetAndNotify(read, changed, [&] {
        shape::FontState font = m_control.Font();
        change(font);
        m_control.SetFont(font);
    });
}

QString ShapeWidget::FontName() const { return QString::fromStdString(m_control.Font().Name); }
void ShapeWidget::setFontName(const QString& name)
{
    ChangeFont(&ShapeWidget::FontName, &ShapeWidget::fontNameChanged,
               [&](shape::FontState& f) { f.Name = name.toStdString(); });
}
int ShapeWidget::FontHeight() const { return m_control.Font().Height; }
void ShapeWidget::setFontHeight(int height)
{
    ChangeFont(&ShapeWidget::FontHeight, &ShapeWidget::fontHeightChanged,
               [&](shape::FontState& f) { f.Height = height; });
}
ShapeWidget::TFontStyles ShapeWidget::FontStyle() const { return TFontStyles(int(m_control.Font().Style)); }
void ShapeWidget::setFontStyle(TFontStyles styles)
{
    ChangeFont(&ShapeWidget::FontStyle, &ShapeWidget::fontStyleChanged,
               [&](shape::FontState& f) { f.Style = static_cast<shape::TFontStyles>(styles.toInt() & 0x0F); });
}
QColor ShapeWidget::FontColor() const { return ToQColor(m_control.Font().Color); }
void ShapeWidget::setFontColor(const QColor& color)
{
    ChangeFont(&ShapeWidget::FontColor, &ShapeWidget::fontColorChanged,
               [&](shape::FontState& f) { f.Color = FromQColor(color); });
}

} // namespace qtshape
