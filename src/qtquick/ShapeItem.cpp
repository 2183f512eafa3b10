/*
 * Presents a shape::TjvShape control, held in the private object, as a Qt Quick item. Each getter
 * reads the control and converts its value: enums by cast, colours through ToQColor, the caption
 * from UTF-8 bytes. Each setter changes the control inside SetAndNotify, which emits the
 * property's change signal only when the getter's answer differs afterwards. Font setters edit a
 * copy of the control's whole font state and write it back. paint() copies the item's geometry and
 * the userDraw hook into the control, then draws it with paintShape.
 */
#include "ShapeItem.h"

#include "ShapeItemPrivate.h"
#include "dockrunnershape/PaintShape.h"
#include "dockrunnershape/QtColor.h"

#include <QMetaMethod>

#include <cmath>

namespace qtshape {

// These asserts check one enumerator and the count of each item enum against the shape library's,
// because getters and setters convert between the two by plain integer casts. An enumerator added,
// removed or moved on one side only fails to compile instead of drawing a different shape or mode.
// The values between the checked ones must still match name by name.
static_assert(int(ShapeItem::jstWaggle) == shape::jstWaggle && int(ShapeItem::jstflower) + 1 == shape::kShapeTypeCount);
static_assert(int(ShapeItem::jgdRCModulo) == shape::jgdRCModulo
              && int(ShapeItem::jgdLeftRight) + 1 == shape::kFillDirectionCount);
static_assert(int(ShapeItem::psInsideFrame) == shape::psInsideFrame && int(ShapeItem::pmNotXor) == shape::pmNotXor);
static_assert(int(ShapeItem::bsDiagCross) == shape::bsDiagCross && int(ShapeItem::fsStrikeOut) == shape::fsStrikeOut);

// The private object gets a reference to the item. The control is then given the private object as
// its host. The item's implicit size starts as the control's own default width and height.
ShapeItem::ShapeItem(QQuickItem* parent) : QQuickPaintedItem(parent), d(std::make_unique<ShapeItemPrivate>(*this))
{
    d->m_control.SetHost(d.get());
    setImplicitSize(d->m_control.Width(), d->m_control.Height());
}

// Detaches the control from its host first. The private object, which owns both the control and
// the host, is destroyed only after this body.
ShapeItem::~ShapeItem() { d->m_control.SetHost(nullptr); }

shape::TjvShape& ShapeItem::control() { return d->m_control; }
shape::Canvas* ShapeItem::paintCanvas() const { return d->m_control.PaintCanvas(); }

void ShapeItem::paint(QPainter* painter)
{
    // Left and Top are the item's place in its parent item, for the hatches
    // and regions; the size is what the item's image holds. Set without the
    // host: the paint under way is the one they ask for.
    shape::TjvShape& control = d->m_control;
    control.SetHost(nullptr);
    // Rounding is half away from zero: an item at x 10.5 with width 99.4 gives the control Left 11
    // and Width 99.
    control.SetBounds(int(std::lround(x())), int(std::lround(y())), int(std::lround(width())),
                      int(std::lround(height())));
    // The hook is installed only while something listens, so an item with no receiver emits
    // nothing during paints. The empty function clears a hook left by an earlier paint once the
    // last receiver has disconnected.
    if (isSignalConnected(QMetaMethod::fromSignal(&ShapeItem::userDraw)))
        control.SetonUserDraw([this](shape::TjvShape&) { emit userDraw(this); });
    else
        control.SetonUserDraw({});
    control.SetHost(d.get());
    paintShape(control, *painter);
}

// ---- properties -------------------------------------------------------------

template <typename Read, typename Set>
void ShapeItem::SetAndNotify(Read read, void (ShapeItem::*changed)(), Set set)
{
    // The old value is held by value, so it survives the change. The comparison uses the item's
    // own getter, so it sees values after conversion. Setting penWidth to 2 when it is already 2
    // runs the setter but emits nothing.
    const auto before = (this->*read)();
    set();
    // A value the control adjusts or refuses is judged by what the control holds afterwards, not
    // by what was asked.
    if ((this->*read)() != before)
        emit (this->*changed)();
}

template <typename Read, typename Change>
void ShapeItem::ChangeFont(Read read, void (ShapeItem::*changed)(), Change change)
{
    // Font() is copied into a local state, changed in one field, then written back whole through
    // SetFont. The other fields of the font keep their values, and the control is told of the
    // change by its own setter.
    SetAndNotify(read, changed, [&] {
        shape::FontState font = d->m_control.Font();
        change(font);
        d->m_control.SetFont(font);
    });
}

ShapeItem::TjvShapeType ShapeItem::shape() const { return TjvShapeType(d->m_control.Shape()); }
void ShapeItem::setShape(TjvShapeType shape)
{
    SetAndNotify(&ShapeItem::shape, &ShapeItem::shapeChanged,
                 [&] { d->m_control.SetShape(shape::TjvShapeType(shape)); });
}
ShapeItem::TjvFillDirection ShapeItem::fillDirection() const { return TjvFillDirection(d->m_control.FillDirection()); }
void ShapeItem::setFillDirection(TjvFillDirection direction)
{
    SetAndNotify(&ShapeItem::fillDirection, &ShapeItem::fillDirectionChanged,
                 [&] { d->m_control.SetFillDirection(shape::TjvFillDirection(direction)); });
}
bool ShapeItem::gradient() const { return d->m_control.Gradient(); }
void ShapeItem::setGradient(bool on)
{
    SetAndNotify(&ShapeItem::gradient, &ShapeItem::gradientChanged, [&] { d->m_control.SetGradient(on); });
}
QColor ShapeItem::gradientColor() const { return ToQColor(d->m_control.GradientColor()); }
void ShapeItem::setGradientColor(const QColor& color)
{
    SetAndNotify(&ShapeItem::gradientColor, &ShapeItem::gradientColorChanged,
                 [&] { d->m_control.SetGradientColor(FromQColor(color)); });
}
QString ShapeItem::caption() const
{
    const std::string& bytes = d->m_control.Caption();
    // The size is passed explicitly, so every byte of the stored string, embedded nulls included,
    // is read as UTF-8.
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
void ShapeItem::setCaption(const QString& caption)
{
    SetAndNotify(&ShapeItem::caption, &ShapeItem::captionChanged,
                 [&] { d->m_control.SetCaption(caption.toUtf8().toStdString()); });
}
int ShapeItem::captionX() const { return d->m_control.CaptionX(); }
void ShapeItem::setCaptionX(int x)
{
    SetAndNotify(&ShapeItem::captionX, &ShapeItem::captionXChanged, [&] { d->m_control.SetCaptionX(x); });
}
int ShapeItem::captionY() const { return d->m_control.CaptionY(); }
void ShapeItem::setCaptionY(int y)
{
    SetAndNotify(&ShapeItem::captionY, &ShapeItem::captionYChanged, [&] { d->m_control.SetCaptionY(y); });
}
bool ShapeItem::captionCentered() const { return d->m_control.CaptionCentered(); }
void ShapeItem::setCaptionCentered(bool on)
{
    SetAndNotify(&ShapeItem::captionCentered, &ShapeItem::captionCenteredChanged,
                 [&] { d->m_control.SetCaptionCentered(on); });
}
int ShapeItem::captionAngle() const { return d->m_control.CaptionAngle(); }
void ShapeItem::setCaptionAngle(int degrees)
{
    SetAndNotify(&ShapeItem::captionAngle, &ShapeItem::captionAngleChanged,
                 [&] { d->m_control.SetCaptionAngle(degrees); });
}
bool ShapeItem::byUser() const { return d->m_control.byUser(); }
void ShapeItem::setByUser(bool on)
{
    SetAndNotify(&ShapeItem::byUser, &ShapeItem::byUserChanged, [&] { d->m_control.SetbyUser(on); });
}

QColor ShapeItem::penColor() const { return ToQColor(d->m_control.Pen().Color()); }
void ShapeItem::setPenColor(const QColor& color)
{
    SetAndNotify(&ShapeItem::penColor, &ShapeItem::penColorChanged,
                 [&] { d->m_control.Pen().SetColor(FromQColor(color)); });
}
int ShapeItem::penWidth() const { return d->m_control.Pen().Width(); }
void ShapeItem::setPenWidth(int width)
{
    SetAndNotify(&ShapeItem::penWidth, &ShapeItem::penWidthChanged, [&] { d->m_control.Pen().SetWidth(width); });
}
ShapeItem::TPenStyle ShapeItem::penStyle() const { return TPenStyle(d->m_control.Pen().Style()); }
void ShapeItem::setPenStyle(TPenStyle style)
{
    SetAndNotify(&ShapeItem::penStyle, &ShapeItem::penStyleChanged,
                 [&] { d->m_control.Pen().SetStyle(shape::TPenStyle(style)); });
}
ShapeItem::TPenMode ShapeItem::penMode() const { return TPenMode(d->m_control.Pen().Mode()); }
void ShapeItem::setPenMode(TPenMode mode)
{
    SetAndNotify(&ShapeItem::penMode, &ShapeItem::penModeChanged,
                 [&] { d->m_control.Pen().SetMode(shape::TPenMode(mode)); });
}
QColor ShapeItem::brushColor() const { return ToQColor(d->m_control.Brush().Color()); }
void ShapeItem::setBrushColor(const QColor& color)
{
    SetAndNotify(&ShapeItem::brushColor, &ShapeItem::brushColorChanged,
                 [&] { d->m_control.Brush().SetColor(FromQColor(color)); });
}
ShapeItem::TBrushStyle ShapeItem::brushStyle() const { return TBrushStyle(d->m_control.Brush().Style()); }
void ShapeItem::setBrushStyle(TBrushStyle style)
{
    SetAndNotify(&ShapeItem::brushStyle, &ShapeItem::brushStyleChanged,
                 [&] { d->m_control.Brush().SetStyle(shape::TBrushStyle(style)); });
}

QString ShapeItem::fontName() const { return QString::fromStdString(d->m_control.Font().Name); }
void ShapeItem::setFontName(const QString& name)
{
    ChangeFont(&ShapeItem::fontName, &ShapeItem::fontNameChanged,
               [&](shape::FontState& f) { f.Name = name.toStdString(); });
}
int ShapeItem::fontHeight() const { return d->m_control.Font().Height; }
void ShapeItem::setFontHeight(int height)
{
    ChangeFont(&ShapeItem::fontHeight, &ShapeItem::fontHeightChanged, [&](shape::FontState& f) { f.Height = height; });
}
// The control's style bits become the item's flags as they are, since both use 1, 2, 4 and 8 for
// bold, italic, underline and strike-out.
ShapeItem::TFontStyles ShapeItem::fontStyle() const { return TFontStyles(int(d->m_control.Font().Style)); }
void ShapeItem::setFontStyle(TFontStyles styles)
{
    // Only the four defined style bits pass to the control. For example, flags 0x13 become 0x03,
    // bold and italic.
    ChangeFont(&ShapeItem::fontStyle, &ShapeItem::fontStyleChanged,
               [&](shape::FontState& f) { f.Style = static_cast<shape::TFontStyles>(styles.toInt() & 0x0F); });
}
QColor ShapeItem::fontColor() const { return ToQColor(d->m_control.Font().Color); }
void ShapeItem::setFontColor(const QColor& color)
{
    ChangeFont(&ShapeItem::fontColor, &ShapeItem::fontColorChanged,
               [&](shape::FontState& f) { f.Color = FromQColor(color); });
}

} // namespace qtshape
