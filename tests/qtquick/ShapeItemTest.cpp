// ShapeItem, loaded from the QML module as an application would, drawn by
// Qt Quick and grabbed, against `dockrunner-shape --png` of the same control.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>


namespace {

struct Look {
    QString qml;           // the item's property bindings
    QStringList tool;      // the same control as dockrunner-shape's options
};

QImage toolPicture(const QStringList& options, const QString& file)
{
    QProcess tool;
    tool.start(QStringLiteral(DOCKRUNNER_SHAPE_TOOL), options + QStringList{"--png", file});
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        qWarning() << "dockrunner-shape failed:" << tool.readAllStandardError();
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ShapeItemTest : public QObject {
    Q_OBJECT

private:
    // A white scene holding the item at (left, top) in a parent of the item's size plus that.
    QImage itemPicture(const QString& bindings, QPoint position, QSize size)
    {
        const QString file = m_dir.filePath(QStringLiteral("scene.qml"));
        QFile qml(file);
        if (!qml.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        qml.write(QStringLiteral("import QtQuick\nimport Dockrunner.Shape\n"
                                 "Item { width: %1; height: %2\n"
                                 "  ShapeItem { x: %3; y: %4; width: %5; height: %6; %7 }\n}\n")
                      .arg(position.x() + size.width()).arg(position.y() + size.height())
                      .arg(position.x()).arg(position.y()).arg(size.width()).arg(size.height()).arg(bindings)
                      .toUtf8());
        qml.close();
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral(DOCKRUNNER_QML_DIR));
        view.setColor(Qt::white);
        view.setSource(QUrl::fromLocalFile(file));
        if (view.status() != QQuickView::Ready) {
            qWarning() << view.errors();
            return {};
        }
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return {};
        // Device pixels: at a ratio r the item's place and size are r times as large.
        const qreal r = view.devicePixelRatio();
        const QRect scaled(QPoint(qRound(position.x() * r), qRound(position.y() * r)),
                           QSize(qRound(size.width() * r), qRound(size.height() * r)));
        QImage grabbed = view.grabWindow();
        grabbed.setDevicePixelRatio(1.0);
        return grabbed.copy(scaled).convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase()
    {
        // Pixels as the CPU draws them, on any machine.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QVERIFY(m_dir.isValid());
    }

    void sameAsTheWidget_data()
    {
        QTest::addColumn<QString>("bindings");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");

        const QString colours = QStringLiteral(
            "gradient: true; brushColor: \"#ffff00\"; gradientColor: \"#e06000\"; penColor: \"#000080\"; penWidth: 3");
        const QStringList colourOptions{"--gradient", "1", "--brush-color", "clYellow", "--gradient-color",
                                        "0x000060E0", "--pen-color", "clNavy", "--pen-width", "3"};
        // Every band layout on one shape.
        for (const char* fill : kFills) {
            QTest::addRow("jstWaggle %s", fill)
                << QStringLiteral("shape: \"jstWaggle\"; fillDirection: \"%1\"; %2").arg(fill, colours)
                << (QStringList{"--shape", "jstWaggle", "--fill", fill} + colourOptions) << QPoint(0, 0)
                << QSize(96, 72);
        }
        // Several shapes; hatches and regions follow the item's place in its parent. The
        // shape's name comes through a binding, as a script would set it.
        for (const char* shape : {"jstTorus", "jstCubeUpRight", "jstflower", "jst2HoleHoriz"}) {
            QTest::addRow("%s hatched at (5, 3)", shape)
                << QStringLiteral("property string name: \"%1\"; shape: name; "
                                  "brushStyle: \"bsDiagCross\"; brushColor: \"#008000\"; "
                                  "penStyle: \"psDash\"; penWidth: 1")
                       .arg(shape)
                << QStringList{"--shape", shape, "--brush-style", "bsDiagCross", "--brush-color", "clGreen",
                               "--pen-style", "psDash", "--left", "5", "--top", "3"}
                << QPoint(5, 3) << QSize(90, 70);
        }
        QTest::newRow("caption, turned")
            << QStringLiteral("shape: \"jstEllipse\"; caption: \"Quick\"; captionAngle: 30; fontHeight: -16; "
                              "fontStyle: \"fsBold\"; fontColor: \"#ff0000\"; %1")
                   .arg(colours)
            << (QStringList{"--shape", "jstEllipse", "--caption", "Quick", "--caption-angle", "30", "--font-height",
                            "-16", "--font-style", "b", "--font-color", "clRed"}
                + colourOptions)
            << QPoint(0, 0) << QSize(140, 90);
    }

    void sameAsTheWidget()
    {
        QFETCH(QString, bindings);
        QFETCH(QStringList, options);
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        const QString file = m_dir.filePath(QStringLiteral("%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
        // Run once at one device pixel a pixel, once on a screen scaled by two
        // (QT_SCALE_FACTOR): the tool then paints the control twice as large.
        const QImage expected = toolPicture(options
                                                + QStringList{"--width", QString::number(size.width()), "--height",
                                                              QString::number(size.height()), "--scale",
                                                              QString::number(qApp->devicePixelRatio())},
                                            file);
        QVERIFY(!expected.isNull());
        const QImage actual = itemPicture(bindings, position, size);
        QVERIFY(!actual.isNull());
        if (actual != expected)
            actual.save(file + QStringLiteral(".item.png"));
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("the item's picture is %1.item.png").arg(file)));
    }

private:
    static constexpr const char* kFills[] = {
        "jgdUp", "jgdDown", "jgdLeft", "jgdRight", "jgdRectOut", "jgdRectIn", "jgdHorizCenter", "jgdVertCenter",
        "jgdCircOut", "jgdCircIn", "jgdNWSE", "jgdNESW", "jgdSENW", "jgdSWNE", "jgdUright", "jgdULeft", "jgdUUp",
        "jgdUDown", "jgdRCMix", "jgdRCModulo", "jgdQuatro", "jgdDuo", "jgdLNE", "jgdLNW", "jgdUpDown", "jgdLeftRight",
    };
    QTemporaryDir m_dir;
};

QTEST_MAIN(ShapeItemTest)
#include "ShapeItemTest.moc"
