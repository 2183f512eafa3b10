/*
 * Checks that AfterFirstPaint runs its callback exactly once, after the watched window's first
 * paint. Another window's paint does not trigger it, and later repaints of the window or of its
 * child do not run it again. The fixed 20 ms waits give stray paints time to arrive before runs is
 * counted.
 */
#include "window/AfterFirstPaint.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

class AfterFirstPaintTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterTheWindowsFirstPaintAndNotForAnotherWindow()
    {
        QWidget other;
        QWidget window;
        auto* label = new QLabel(QStringLiteral("a child"), &window);
        int runs = 0;
        new AfterFirstPaint(&window, [&] { ++runs; });

        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QTest::qWait(20);
        QCOMPARE(runs, 0); // another window's paint

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(runs, 1);
        label->repaint();
        window.repaint();
        QTest::qWait(20);
        QCOMPARE(runs, 1);
    }
};

QTEST_MAIN(AfterFirstPaintTest)
#include "AfterFirstPaintTest.moc"
