#include "CreditsCycle.h"
#include "HelpText.h"
#include "ScrollingCredits.h"

#include <QAbstractEventDispatcher>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

using namespace content;

class CreditsTest : public QObject {
    Q_OBJECT
private slots:
    void helpTextHasItsFixedLines();
    void cycleStartsAtTheBottomAndRisesOnePixelPer50ms_data();
    void cycleStartsAtTheBottomAndRisesOnePixelPer50ms();
    void panelRunsATimerOnlyWhileVisible();
    void panelOnAHiddenTabRunsNoTimer();
    void screenAfterStepsIsAFreshPaintOfTheSameMoment();
};

void CreditsTest::helpTextHasItsFixedLines()
{
    QCOMPARE(HelpLines.size(), 56u);
    // Doubled and trailing spaces and the backslash are easily lost in editing.
    QCOMPARE(HelpLines[0], "Dockrunner");
    QCOMPARE(HelpLines[2], "1.00");
    QCOMPARE(HelpLines[22], "executable file is kept.    as an example...");
    QCOMPARE(HelpLines[30], "Type  c:\\windows   in the right hand box.");
    QCOMPARE(HelpLines[35], "Once a Button is set - clicking on it sends ");
    QCOMPARE(HelpLines[39], "In the Web Sites Page -  my own site is entered ");
    QCOMPARE(HelpLines[51], "Enjoy and Use at your own risk.");
    for (int i : {3, 8, 14, 15, 18, 20, 23, 25, 27, 29, 31, 34, 38, 45, 48, 49, 50, 52, 54})
        QVERIFY2(HelpLines[size_t(i)].empty(), qPrintable(QString("line %1 is empty").arg(i + 1)));
    for (int i : {4, 5, 6, 7})
        QVERIFY2(!HelpLines[size_t(i)].empty(), "authorship lines are worded");
    // Contact and web address are placeholders under a reserved domain.
    QVERIFY(HelpLines[53].ends_with("@example.org"));
    QVERIFY(HelpLines[55].starts_with("Http://www.example.org"));
    for (std::string_view line : HelpLines)
        QVERIFY2(line.find('&') == std::string_view::npos, "no formatting markers");
}

void CreditsTest::cycleStartsAtTheBottomAndRisesOnePixelPer50ms_data()
{
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<int>("top");
    // A 600 px view and 1,400 px of text: one pass is 2,000 steps of 50 ms.
    QTest::newRow("created: top edge at the bottom") << qint64(0) << 600;
    QTest::newRow("49 ms: not yet moved") << qint64(49) << 600;
    QTest::newRow("50 ms: one pixel up") << qint64(50) << 599;
    QTest::newRow("30 s: 600 pixels up") << qint64(30'000) << 0;
    QTest::newRow("last pixel row still in view") << qint64(1999 * 50) << -1399;
    QTest::newRow("text passed out: back at the bottom") << qint64(2000 * 50) << 600;
    QTest::newRow("second pass runs like the first") << qint64(2001 * 50 + 20) << 599;
    QTest::newRow("a day later, still in the cycle") << qint64(86'400'000) << 600 - int((86'400'000 / 50) % 2000);
}

void CreditsTest::cycleStartsAtTheBottomAndRisesOnePixelPer50ms()
{
    QFETCH(qint64, elapsedMs);
    QFETCH(int, top);
    const CreditsCycle cycle{600, 1400};
    QCOMPARE(cycle.topAt(elapsedMs), top);
}

namespace {

// Timers that wake the program on the panel's behalf.
qsizetype TimersOf(QObject* object)
{
    return QAbstractEventDispatcher::instance()->registeredTimers(object).size();
}

} // namespace

void CreditsTest::panelRunsATimerOnlyWhileVisible()
{
    ScrollingCredits credits;
    credits.resize(530, 617);
    QCOMPARE(TimersOf(&credits), 0);

    credits.show();
    QVERIFY(QTest::qWaitForWindowExposed(&credits));
    QVERIFY(credits.isAnimating());
    QCOMPARE(TimersOf(&credits), 1);

    credits.hide();
    QVERIFY(!credits.isAnimating());
    QCOMPARE(TimersOf(&credits), 0);
}

void CreditsTest::panelOnAHiddenTabRunsNoTimer()
{
    QTabWidget pages;
    pages.addTab(new QWidget, "Main");
    auto* credits = new ScrollingCredits;
    pages.addTab(credits, "Help");
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    QCOMPARE(TimersOf(credits), 0);

    pages.setCurrentIndex(1);
    QCOMPARE(TimersOf(credits), 1);
    pages.setCurrentIndex(0);
    QCOMPARE(TimersOf(credits), 0);

    pages.setCurrentIndex(1);
    pages.hide();
    QCOMPARE(TimersOf(credits), 0); // the whole window hidden
}

namespace {

// A panel on a clock the test moves.
class ClockedCredits : public ScrollingCredits {
public:
    qint64 now = 0;

protected:
    qint64 elapsedMs() const override { return now; }
};

QImage Opaque(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

void CreditsTest::screenAfterStepsIsAFreshPaintOfTheSameMoment()
{
    ClockedCredits shown;
    shown.resize(530, 617);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    const int pass = int(shown.cycle().period());
    // Steps of one and a few pixels move what is on screen; the start of a
    // new pass and a jump after a pause draw it anew.
    for (int step : {1, 2, 5, 200, 201, 203, 500, 501, pass - 1, pass, pass + 1}) {
        shown.now = step * CreditsCycle::kStepMs;
        QTest::qWait(3 * CreditsCycle::kStepMs);
        ClockedCredits fresh;
        fresh.resize(shown.size());
        fresh.now = shown.now;
        const QImage onScreen = Opaque(shown.screen()->grabWindow(shown.winId()).toImage());
        QVERIFY2(onScreen == Opaque(fresh.grab().toImage()), qPrintable(QString("step %1").arg(step)));
    }
}

QTEST_MAIN(CreditsTest)
#include "CreditsTest.moc"
