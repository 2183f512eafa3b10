// Loads the built Designer plugin the way Designer does and checks what
// Designer reads from it. The test does not link the widget: like Designer,
// it reaches the widget only through the plugin and its meta-object.
#include "support/PaintCounter.h"

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QColor>
#include <QImage>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPixmap>
#include <QPluginLoader>
#include <QTest>
#include <QWidget>
#include <QXmlStreamReader>

#include <memory>

namespace {

// The name the plugin must offer, namespace included, as the widget's meta-object reports its
// class name.
const QString kClass = QStringLiteral("qtshape::ShapeWidget");

// Looks the property up in the object's meta-object and names its current integer value through
// the property's enumerator.
QString EnumKey(const QObject& object, const char* property)
{
    const QMetaObject* meta = object.metaObject();
    const QMetaProperty p = meta->property(meta->indexOfProperty(property));
    return QString::fromLatin1(p.enumerator().valueToKeys(object.property(property).toInt()));
}

} // namespace

class ShapeWidgetPluginTest : public QObject {
    Q_OBJECT

private slots:
    // Loads the plugin from the path fixed at build time and checks its interface ID. It accepts
    // either a collection of widgets or a single widget interface, then keeps the one named
    // kClass; if several match, the last one wins. A failure here stops every later test.
    void initTestCase()
    {
        m_loader.setFileName(QStringLiteral(DOCKRUNNER_DESIGNER_PLUGIN));
        QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
        QCOMPARE(m_loader.metaData().value(QStringLiteral("IID")).toString(),
                 QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetInterface"));
        QObject* instance = m_loader.instance();
        QList<QDesignerCustomWidgetInterface*> widgets;
        // A collection and a single widget are both ways a Designer plugin may present itself.
        if (auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(instance))
            widgets = collection->customWidgets();
        else if (auto* single = qobject_cast<QDesignerCustomWidgetInterface*>(instance))
            widgets << single;
        for (QDesignerCustomWidgetInterface* widget : widgets)
            if (widget->name() == kClass)
                m_shape = widget;
        QVERIFY2(m_shape, "the plugin offers no qtshape::ShapeWidget");
    }

    void describesTheWidgetForTheWidgetBox()
    {
        QCOMPARE(m_shape->group(), QStringLiteral("Dockrunner"));
        QCOMPARE(m_shape->includeFile(), QStringLiteral("dockrunnershape/ShapeWidget.h"));
        QVERIFY(!m_shape->isContainer());
        QVERIFY(!m_shape->toolTip().isEmpty());
        QVERIFY(!m_shape->icon().pixmap(22, 22).isNull());
    }

    // Designer drops what domXml describes: our class, at the control's size.
    void domXmlPlacesOneShapeOf65By65()
    {
        // Remembers the name of the latest start element and stores each non-whitespace text under
        // it as an int, so `<width>65</width>` lands at geometry["width"]. The class attribute of
        // every `widget` element is collected, and exactly one is expected.
        QXmlStreamReader xml(m_shape->domXml());
        QStringList classes;
        QString element;
        QMap<QString, int> geometry;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                element = xml.name().toString();
                if (element == QLatin1String("widget"))
                    classes << xml.attributes().value(QLatin1String("class")).toString();
            } else if (xml.isCharacters() && !xml.isWhitespace()) {
                geometry[element] = xml.text().toInt();
            }
        }
        // On malformed XML the reader stops at the error, so this tells a broken domXml apart from
        // missing values.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(classes, QStringList{kClass});
        QCOMPARE(geometry.value(QStringLiteral("width")), 65);
        QCOMPARE(geometry.value(QStringLiteral("height")), 65);
    }

    void createsAShapeWidgetWithTheControlsDefaults()
    {
        QWidget form;
        // The form owns the created widget and deletes it when the form goes out of scope at the
        // end of the test.
        QWidget* shape = m_shape->createWidget(&form);
        QVERIFY(shape);
        QCOMPARE(shape->parentWidget(), &form);
        QCOMPARE(QString::fromLatin1(shape->metaObject()->className()), kClass);
        QCOMPARE(shape->size(), QSize(65, 65));

        const std::pair<const char*, QString> enums[] = {
            {"Shape", QStringLiteral("jstRectangle")}, {"FillDirection", QStringLiteral("jgdUp")},
            {"PenStyle", QStringLiteral("psSolid")},   {"PenMode", QStringLiteral("pmCopy")},
            {"BrushStyle", QStringLiteral("bsSolid")},
        };
        // Each default is compared by its key name, not by its number.
        for (const auto& [name, key] : enums)
            QCOMPARE(EnumKey(*shape, name), key);
        const std::pair<const char*, QVariant> values[] = {
            {"Gradient", false},
            {"GradientColor", QColor(Qt::black)},
            {"Caption", QString()},
            {"CaptionX", 0},
            {"CaptionY", 0},
            {"CaptionCentered", true},
            {"CaptionAngle", 0},
            {"byUser", false},
            {"PenColor", QColor(Qt::black)},
            {"PenWidth", 1},
            {"BrushColor", QColor(Qt::white)},
            {"FontName", QStringLiteral("MS Sans Serif")},
            {"FontHeight", -11},
            {"FontColor", QColor(Qt::black)},
        };
        // isValid() first tells a missing property apart from a wrong value; the message shows the
        // actual value's text.
        for (const auto& [name, value] : values) {
            const QVariant actual = shape->property(name);
            QVERIFY2(actual.isValid(), name);
            QVERIFY2(actual == value, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), actual.toString())));
        }
        QCOMPARE(shape->property("FontStyle").toInt(), 0);
    }

    // What Designer's property editor needs for its lists: enumerations it can
    // read and set by name.
    void shapeAndFillDirectionArePickedByName()
    {
        QWidget form;
        // Declared after `form`, so it is destroyed first, and a deleted QObject leaves its
        // parent's child list, so the widget is not deleted twice.
        std::unique_ptr<QWidget> shape(m_shape->createWidget(&form));
        const QMetaObject* meta = shape->metaObject();
        // Each entry holds a property name, the number of keys its enumeration must have, and a
        // key to set by name.
        const std::tuple<const char*, int, const char*> cases[] = {
            {"Shape", 69, "jstWaggle"},
            {"FillDirection", 26, "jgdRCModulo"},
        };
        for (const auto& [name, keys, pick] : cases) {
            const QMetaProperty property = meta->property(meta->indexOfProperty(name));
            QVERIFY2(property.isEnumType() && property.isDesignable() && property.isWritable(), name);
            QCOMPARE(property.enumerator().keyCount(), keys);
            // setProperty() with a string on an enum property turns the key into its value, the
            // way Designer's list sets it.
            QVERIFY(shape->setProperty(name, QString::fromLatin1(pick)));
            QCOMPARE(EnumKey(*shape, name), QString::fromLatin1(pick));
        }
    }

    // A change of property on the form repaints the shape at once.
    void redrawsLiveWhenAPropertyChanges()
    {
        QWidget form;
        form.resize(100, 100);
        QWidget* shape = m_shape->createWidget(&form);
        // At 65×65 with a red brush, (32, 32) lies inside the shape, and (0, 0) is where the black
        // one-pixel pen draws the rectangle's corner.
        shape->setProperty("BrushColor", QColor(Qt::red));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage before = shape->grab().toImage();
        QCOMPARE(QColor(before.pixel(32, 32)), QColor(Qt::red));
        QCOMPARE(QColor(before.pixel(0, 0)), QColor(Qt::black)); // the rectangle's corner

        // Counts only the paints after this point, so the wait below needs a repaint caused by the
        // property change.
        PaintCounter counter(*shape);
        shape->setProperty("Shape", QStringLiteral("jstEllipse"));
        // Runs the event loop until a paint happens or the default timeout ends.
        QTRY_VERIFY(counter.paints > 0);
        const QImage after = shape->grab().toImage();
        QCOMPARE(QColor(after.pixel(32, 32)), QColor(Qt::red));
        // The ellipse leaves the corner unpainted, so the corner is no longer the pen's black.
        QVERIFY(QColor(after.pixel(0, 0)) != QColor(Qt::black)); // outside the ellipse
    }

private:
    // Kept as a member so the plugin stays loaded for as long as `m_shape` is used.
    QPluginLoader m_loader;
    // Found in initTestCase() and never deleted by the test.
    QDesignerCustomWidgetInterface* m_shape = nullptr;
};

// With QtWidgets included, this runs the tests under a QApplication.
QTEST_MAIN(ShapeWidgetPluginTest)
#include "ShapeWidgetPluginTest.moc"
