/*
 * Tests ShapeWidget, the Qt widget over the core TjvShape control, through its meta-object and
 * through painting. The widget's enumerations must match the core's names and values. Each
 * published property must reach control(), read back, and notify once per real change, and a
 * repaint must follow only a real change. Geometry in the parent must become the control's bounds.
 * Painting is checked for what the parent shows through, for the userDraw hook, for reuse of a
 * kept picture, and for pen modes that read the parent's pixels. OnGround gives a parent in a
 * known colour for pixel checks.
 */
#include "dockrunnershape/ShapeWidget.h"

#include "support/PaintCounter.h"

#include "dockrunnershape/ShapeTypes.h"

#include <QEvent>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace shape;
using qtshape::ShapeWidget;

namespace {

// An unknown name gives index -1 and so an invalid QMetaEnum, which callers check with isValid.
QMetaEnum EnumOf(const char* name)
{
    const QMetaObject& mo = ShapeWidget::staticMetaObject;
    return mo.enumerator(mo.indexOfEnumerator(name));
}

// A widget at `geometry` in a parent of `size` filled with `ground`, which
// shows wherever the shape leaves a pixel alone.
struct OnGround {
    // parent is declared before widget, so it already exists when widget is given it as its
    // parent. Destruction runs in reverse, so the child widget leaves its parent before the parent
    // is destroyed.
    OnGround(QSize size, QColor ground, QRect geometry) : widget(&parent)
    {
        parent.resize(size);
        // Without auto-fill the parent would not paint its Window colour, and the ground would not
        // show.
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, ground);
        parent.setPalette(palette);
        widget.setGeometry(geometry);
    }
    QWidget parent;
    ShapeWidget widget;
};

} // namespace

TEST(ShapeWidgetEnums, MirrorTheControlsEnumerationsNameForNameAndValueForValue)
{
    // Each row gives an enumeration's name in the meta-object, how many keys it must have, and how
    // the core names key i.
    struct Case {
        const char* name;
        int count;
        std::function<std::string(int)> coreName;
    } cases[] = {
        {"TjvShapeType", kShapeTypeCount,
         [](int i) { return std::string(ShapeTypeName(static_cast<TjvShapeType>(i)).value()); }},
        {"TjvFillDirection", kFillDirectionCount,
         [](int i) { return std::string(FillDirectionName(static_cast<TjvFillDirection>(i)).value()); }},
        {"TPenStyle", 7, [](int i) { return std::string(PenStyleName(static_cast<TPenStyle>(i))); }},
        {"TPenMode", 16, [](int i) { return std::string(PenModeName(static_cast<TPenMode>(i))); }},
        {"TBrushStyle", 8, [](int i) { return std::string(BrushStyleName(static_cast<TBrushStyle>(i))); }},
    };
    for (const auto& k : cases) {
        const QMetaEnum e = EnumOf(k.name);
        ASSERT_TRUE(e.isValid()) << k.name;
        // An equal count plus value(i) == i for each key means the values run 0..count-1 with no
        // gaps, as the core's casts assume.
        ASSERT_EQ(e.keyCount(), k.count) << k.name;
        for (int i = 0; i < k.count; ++i) {
            EXPECT_EQ(e.value(i), i) << k.name;
            EXPECT_EQ(e.key(i), k.coreName(i)) << k.name << ' ' << i;
        }
    }
}

// Each value differs from the property's initial one: setting it is a change,
// which the property's signal reports once, with the new value.
TEST(ShapeWidgetProperties, EveryPublishedPropertyRoundTripsByNameAndNotifiesItsChanges)
{
    // value is what is passed to setProperty, readBack what the property returns, and stored
    // checks the core control directly.
    struct Case {
        const char* property;
        QVariant value;        // as a form would give it
        QVariant readBack;     // what the property then reads
        std::function<bool(const TjvShape&)> stored;
    } cases[] = {
        {"Shape", "jstWaggle", "jstWaggle", [](const TjvShape& s) { return s.Shape() == jstWaggle; }},
        {"FillDirection", "jgdRCModulo", "jgdRCModulo",
         [](const TjvShape& s) { return s.FillDirection() == jgdRCModulo; }},
        {"Gradient", true, true, [](const TjvShape& s) { return s.Gradient(); }},
        {"GradientColor", QColor(128, 128, 128), QColor(128, 128, 128),
         [](const TjvShape& s) { return s.GradientColor() == clGray; }},
        {"Caption", QString::fromUtf8("Grüße"), QString::fromUtf8("Grüße"),
         [](const TjvShape& s) { return s.Caption() == "Gr\xC3\xBC\xC3\x9F" "e"; }},
        {"CaptionX", 7, 7, [](const TjvShape& s) { return s.CaptionX() == 7; }},
        {"CaptionY", -3, -3, [](const TjvShape& s) { return s.CaptionY() == -3; }},
        {"CaptionCentered", false, false, [](const TjvShape& s) { return !s.CaptionCentered(); }},
        {"CaptionAngle", 450, 450, [](const TjvShape& s) { return s.CaptionAngle() == 450; }},
        {"byUser", true, true, [](const TjvShape& s) { return s.byUser(); }},
        {"PenColor", QColor(128, 128, 128), QColor(128, 128, 128),
         [](const TjvShape& s) { return s.Pen().Color() == clGray; }},
        {"PenWidth", 4, 4, [](const TjvShape& s) { return s.Pen().Width() == 4; }},
        {"PenStyle", "psClear", "psClear", [](const TjvShape& s) { return s.Pen().Style() == psClear; }},
        {"PenMode", "pmXor", "pmXor", [](const TjvShape& s) { return s.Pen().Mode() == pmXor; }},
        {"BrushColor", QColor(255, 0, 0), QColor(255, 0, 0),
         [](const TjvShape& s) { return s.Brush().Color() == clRed; }},
        {"BrushStyle", "bsDiagCross", "bsDiagCross",
         [](const TjvShape& s) { return s.Brush().Style() == bsDiagCross; }},
        {"FontName", "Arial", "Arial", [](const TjvShape& s) { return s.Font().Name == "Arial"; }},
        {"FontHeight", 11, 11, [](const TjvShape& s) { return s.Font().Height == 11; }},
        {"FontStyle", "fsBold|fsUnderline", "fsBold|fsUnderline",
         [](const TjvShape& s) { return s.Font().Style == (fsBold | fsUnderline); }},
        {"FontColor", QColor(0, 0, 255), QColor(0, 0, 255),
         [](const TjvShape& s) { return s.Font().Color == clBlue; }},
    };
    const QMetaObject& mo = ShapeWidget::staticMetaObject;
    // propertyCount minus propertyOffset counts only the properties ShapeWidget declares itself,
    // not QWidget's, so a new property without a row here fails the test.
    ASSERT_EQ(std::size(cases), size_t(mo.propertyCount() - mo.propertyOffset())) << "a row for every property";
    for (const auto& k : cases) {
        ShapeWidget widget;
        const QMetaProperty property = mo.property(mo.indexOfProperty(k.property));
        ASSERT_TRUE(property.isValid()) << k.property;
        ASSERT_TRUE(property.hasNotifySignal()) << k.property;
        // The spy is attached before the first set, so it sees exactly the signals that set
        // causes.
        QSignalSpy notified(&widget, property.notifySignal());
        ASSERT_TRUE(widget.setProperty(k.property, k.value)) << k.property;
        EXPECT_TRUE(k.stored(widget.control())) << k.property;
        const QVariant read = widget.property(k.property);
        ASSERT_EQ(notified.size(), 1) << k.property;
        EXPECT_EQ(notified[0].value(0), read) << k.property << ": the signal carries the new value";
        // Setting the same value a second time must not emit again; the count is checked on the
        // next line.
        widget.setProperty(k.property, k.value);
        EXPECT_EQ(notified.size(), 1) << k.property << ": the same value again is no change";
        // Enumeration properties read back as an int and are turned into key text; flags are
        // joined with '|', e.g. FontStyle gives "fsBold|fsUnderline".
        if (property.isEnumType()) {
            const QMetaEnum e = property.enumerator();
            const QByteArray keys = e.isFlag() ? e.valueToKeys(read.toInt()) : QByteArray(e.valueToKey(read.toInt()));
            EXPECT_EQ(keys, k.readBack.toByteArray()) << k.property;
        } else {
            EXPECT_EQ(read, k.readBack) << k.property;
        }
    }
}

TEST(ShapeWidgetProperties, AnUnknownEnumeratorNameIsRefused)
{
    ShapeWidget widget;
    widget.setProperty("Shape", "jstWaggle");
    EXPECT_FALSE(widget.setProperty("Shape", "jstFlower")) << "names are case-sensitive: the stored name is jstflower";
    // The refused set leaves the earlier jstWaggle in place.
    EXPECT_EQ(widget.control().Shape(), jstWaggle);
    EXPECT_TRUE(widget.setProperty("Shape", "jstflower"));
}

TEST(ShapeWidgetPaint, SettingAPropertyRepaintsOnlyWhenItsValueChanges)
{
    struct Case {
        const char* property;
        QVariant present, changed;
        // FillDirection, Gradient and GradientColor paint synchronously; the other properties only
        // schedule a paint for the event loop.
        bool atOnce; // repainted within the setter rather than later
    } cases[] = {
        {"Shape", "jstRectangle", "jstEllipse", false},
        {"FillDirection", "jgdUp", "jgdCircIn", true},
        {"Gradient", false, true, true},
        {"GradientColor", QColor(0, 0, 0), QColor(1, 2, 3), true},
        {"Caption", QString(), "Go", false},
        {"CaptionAngle", 0, 90, false},
        {"byUser", false, true, false},
        {"PenWidth", 1, 4, false},
        {"BrushStyle", "bsSolid", "bsCross", false},
    };
    for (const auto& k : cases) {
        ShapeWidget widget;
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        // Lets the first paint after showing finish, so it does not count against the first check.
        QCoreApplication::processEvents();
        PaintCounter counter(widget);

        widget.setProperty(k.property, k.present);
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.paints, 0) << k.property << ": the same value repaints nothing";

        widget.setProperty(k.property, k.changed);
        // Checked before events are processed, so only a paint made synchronously inside the
        // setter is counted.
        EXPECT_EQ(counter.paints, k.atOnce ? 1 : 0) << k.property << ": painted within the setter";
        // Processes events for up to 2 seconds until the scheduled paint arrives.
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints >= 1, 2000);
    }
}

TEST(ShapeWidgetPaint, GeometryInTheParentIsTheControlsBounds)
{
    QWidget parent;
    parent.resize(300, 200);
    ShapeWidget widget(&parent);
    widget.setGeometry(30, 40, 100, 50);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    const TjvShape& c = widget.control();
    // Left, Top, Width and Height follow the geometry in parent coordinates, and a move updates
    // Left and Top at once.
    EXPECT_EQ((std::array{c.Left(), c.Top(), c.Width(), c.Height()}), (std::array{30, 40, 100, 50}));
    widget.move(5, 6);
    EXPECT_EQ((std::array{c.Left(), c.Top()}), (std::array{5, 6}));
}

TEST(ShapeWidgetPaint, ThePartsTheShapeLeavesShowTheParent)
{
    OnGround on({80, 60}, QColor(0, 200, 0), {10, 10, 40, 30});
    on.widget.setShape(ShapeWidget::jstEllipse);
    on.widget.setBrushColor(QColor(255, 0, 0));
    const QImage shot = on.parent.grab().toImage();
    // (10, 10) is the widget's top-left corner, outside the ellipse.
    EXPECT_EQ(shot.pixel(10, 10) & 0xFFFFFFu, 0x00C800u) << "the ellipse's corner shows the parent";
    // (30, 25) is the widget's point (20, 15), the centre of its 40 x 30 area.
    EXPECT_EQ(shot.pixel(30, 25) & 0xFFFFFFu, 0xFF0000u) << "the inside is the brush";
}

TEST(ShapeWidgetPaint, TheUserDrawSignalIsTheHookAndDrawsOnThePaintsCanvas)
{
    ShapeWidget widget;
    widget.resize(20, 20);
    widget.setByUser(true);
    widget.grab();
    // The core's user-draw handler stays unassigned while nothing is connected to userDraw, even
    // with byUser set.
    EXPECT_FALSE(widget.control().onUserDraw()) << "unassigned while nothing listens";

    int calls = 0;
    const auto connection = QObject::connect(&widget, &ShapeWidget::userDraw, [&](ShapeWidget* sender) {
        ++calls;
        ASSERT_EQ(sender, &widget);
        ASSERT_NE(sender->paintCanvas(), nullptr);
        Canvas& canvas = *sender->paintCanvas();
        canvas.Brush() = BrushState{clBlue, bsSolid};
        // The rectangle from (5, 5) to (6, 6) covers the single pixel (5, 5), which the shot
        // checks below.
        canvas.FillRect(Rect::fromLTRB(5, 5, 6, 6));
    });
    const QImage shot = widget.grab().toImage();
    EXPECT_TRUE(widget.control().onUserDraw());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shot.pixel(5, 5) & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(widget.paintCanvas(), nullptr) << "no canvas outside a paint";

    QObject::disconnect(connection);
    widget.grab();
    // After disconnecting, the handler is unassigned again and the callback count stays at 1.
    EXPECT_FALSE(widget.control().onUserDraw());
    EXPECT_EQ(calls, 1);
}

TEST(ShapeWidgetPaint, APaintWithNothingChangedShowsTheKeptPicture)
{
    QWidget parent;
    parent.resize(80, 60);
    ShapeWidget widget(&parent);
    widget.setGeometry(3, 5, 40, 30);
    widget.setShape(ShapeWidget::jstEllipse);
    widget.setBrushStyle(ShapeWidget::bsDiagCross);
    struct Step {
        const char* name;
        std::function<void()> change;
        // paintsAgain says whether the control itself repaints, as counted by controlPaints;
        // otherwise grab shows the picture kept from before.
        bool paintsAgain;
    } steps[] = {
        {"first paint", [] {}, true},
        {"nothing changed", [] {}, false},
        {"a property changed", [&] { widget.setBrushColor(QColor(1, 2, 3)); }, true},
        {"moved by the hatch's period", [&] { widget.move(11, 13); }, false},
        {"moved within the hatch's period", [&] { widget.move(12, 13); }, true},
        {"resized", [&] { widget.resize(41, 30); }, true},
        {"a mode that reads the pixels beneath", [&] { widget.setPenMode(ShapeWidget::pmXor); }, true},
        {"still that mode: every paint paints", [] {}, true},
    };
    for (const auto& step : steps) {
        step.change();
        const quint64 before = widget.controlPaints();
        const QImage shot = widget.grab().toImage();
        EXPECT_EQ(widget.controlPaints() - before, step.paintsAgain ? 1u : 0u) << step.name;
        // (20, 15) is inside the ellipse, and a non-black pixel there shows the picture whether it
        // was repainted or reused.
        EXPECT_NE(shot.pixel(20, 15) & 0xFFFFFFu, 0u) << step.name << ": the picture is shown either way";
    }
}

TEST(ShapeWidgetPaint, AModeThatReadsThePixelsBeneathReadsTheParents)
{
    OnGround on({60, 40}, QColor(0x20, 0x40, 0x60), {10, 5, 30, 20});
    on.widget.setPenMode(ShapeWidget::pmNot);
    // render into an RGB32 image composes the parent and the child, so the child's pmNot has the
    // parent's ground beneath it.
    QImage shot(on.parent.size(), QImage::Format_RGB32);
    on.parent.render(&shot);
    // (25, 15) lies inside the control at (10, 5). Each channel of 0x204060 subtracted from 0xFF
    // gives 0xDFBF9F.
    EXPECT_EQ(shot.pixel(25, 15) & 0xFFFFFFu, 0xDFBF9Fu) << "the parent's colour inverted";
    EXPECT_EQ(shot.pixel(5, 5) & 0xFFFFFFu, 0x204060u) << "outside the control";
}
