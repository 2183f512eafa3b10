#include "content/CreditsCycle.h"
#include "content/CreditsPace.h"
#include "content/HelpText.h"
#include "content/ScrollingCredits.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

using namespace content;

namespace {

// A panel on a clock the test moves.
class ClockedCredits : public ScrollingCredits {
public:
    qint64 now = 0;

protected:
    qint64 elapsedMs() const override { return now; }
};

// How far a line's ink may stand off the middle: glyphs' side bearings differ
// at the two ends.
constexpr int kCentring = 2;

QImage Opaque(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class CreditsTest : public QObject {
    Q_OBJECT
private slots:
    void theTextShowsEveryLineInOrderCentredInItsOwnRows();
    void cycleStartsAtTheBottomAndRisesOnePixelPer50ms_data();
    void cycleStartsAtTheBottomAndRisesOnePixelPer50ms();
    void panelRunsATimerOnlyWhileVisible();
    void panelOnAHiddenTabRunsNoTimer();
    void screenAfterStepsIsAFreshPaintOfTheSameMoment();
    void readerActionsHoldTheTextThenItMovesOn_data();
    void readerActionsHoldTheTextThenItMovesOn();
    void scrollingBackBeforeTheStartWrapsToTheEndOfAPass();
    void wheelKeysAndDragMoveTheTextAndHomeShowsTheFirstLine();
    void aHeldTextRunsNoStepTimerAndMovesOnByItself();
    void theTextIsReadableWholeByAssistiveTechnology();
};

void CreditsTest::theTextShowsEveryLineInOrderCentredInItsOwnRows()
{
    // A panel tall enough for the whole text, at the step that has brought
    // the text's top just inside the border.
    ClockedCredits credits;
    const int pitch = credits.linePitch();
    const int lines = int(HelpLines.size());
    credits.resize(530, pitch * lines + 2);
    credits.now = (credits.height() - 1) * CreditsCycle::kStepMs;
    QCOMPARE(credits.cycle().topAt(credits.now), 1);
    const QImage shot = Opaque(credits.grab().toImage());

    QCOMPARE(shot.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(shot.width() - 1, shot.height() - 1), qRgb(0, 0, 0));
    int darkest = 255;
    for (int i = 0; i < lines; ++i) {
        // Line i owns the pitch's rows from the text's top: an empty line
        // shows nothing there, and no line's ink reaches another's rows.
        QRect ink;
        for (int y = 1 + i * pitch; y < 1 + (i + 1) * pitch; ++y) {
            for (int x = 1; x < shot.width() - 1; ++x) {
                const int gray = qGray(shot.pixel(x, y));
                darkest = std::min(darkest, gray);
                if (gray < 255)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        const QString where = QStringLiteral("line %1").arg(i + 1);
        QVERIFY2(ink.isNull() == HelpLines[size_t(i)].empty(), qPrintable(where));
        // The panel draws markers as text: a line may hold none.
        QVERIFY2(HelpLines[size_t(i)].find('&') == std::string_view::npos, qPrintable(where));
        if (ink.isNull())
            continue;
        // Centred with its trailing spaces, which belong to the text: such a
        // line's ink stands left of the middle.
        const int offCentre = ink.left() - (shot.width() - 1 - ink.right());
        const bool trailingSpace = HelpLines[size_t(i)].ends_with(' ');
        QVERIFY2(trailingSpace ? offCentre < -kCentring : std::abs(offCentre) <= kCentring,
                 qPrintable(where + QStringLiteral(": %1 px off the middle").arg(offCentre)));
    }
    QCOMPARE(darkest, 0); // black text on the white ground
    // The lines worded here: the authorship says something, the contact and
    // web address are placeholders under a reserved domain.
    for (size_t i : {4, 5, 6, 7})
        QVERIFY2(!HelpLines[i].empty(), "authorship lines are worded");
    QVERIFY(HelpLines[53].ends_with("@example.org"));
    QVERIFY(HelpLines[55].starts_with("Http://www.example.org"));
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

namespace {

// A reader's action on the pace at a moment: a hold (0 steps, not `to`), a
// move by `steps`, or a move to `steps`.
struct PaceAction {
    qint64 atMs;
    qint64 steps;
    bool to;
};

} // namespace

Q_DECLARE_METATYPE(QList<PaceAction>)

void CreditsTest::readerActionsHoldTheTextThenItMovesOn_data()
{
    QTest::addColumn<QList<PaceAction>>("actions");
    QTest::addColumn<qint64>("atMs");
    QTest::addColumn<qint64>("steps");
    constexpr qint64 resume = CreditsPace::kResumeMs;
    QTest::newRow("untouched: a step each 50 ms") << QList<PaceAction>{} << qint64(1025) << qint64(20);
    QTest::newRow("held where it stood") << QList<PaceAction>{{1000, 0, false}} << 1000 + resume - 1 << qint64(20);
    QTest::newRow("moves on after the wait, from where it stood")
        << QList<PaceAction>{{1000, 0, false}} << 1000 + resume + 100 << qint64(22);
    QTest::newRow("moved back 15 lines' worth and held")
        << QList<PaceAction>{{1000, -300, false}} << qint64(2000) << qint64(-280);
    QTest::newRow("each action restarts the wait")
        << QList<PaceAction>{{1000, 10, false}, {3500, 10, false}} << 1000 + resume + 200 << qint64(40);
    QTest::newRow("put at a step, then moving on")
        << QList<PaceAction>{{5000, 7, true}} << 5000 + resume + 50 << qint64(8);
}

void CreditsTest::readerActionsHoldTheTextThenItMovesOn()
{
    QFETCH(QList<PaceAction>, actions);
    QFETCH(qint64, atMs);
    QFETCH(qint64, steps);
    CreditsPace pace;
    for (const PaceAction& action : actions) {
        if (action.to)
            pace.moveTo(action.atMs, action.steps);
        else
            pace.move(action.atMs, action.steps);
    }
    QCOMPARE(pace.stepsAt(atMs), steps);
    QCOMPARE(pace.isHeld(atMs), !actions.isEmpty() && atMs < actions.back().atMs + CreditsPace::kResumeMs);
}

void CreditsTest::scrollingBackBeforeTheStartWrapsToTheEndOfAPass()
{
    const CreditsCycle cycle{600, 1400};
    QCOMPARE(cycle.topAfter(0), 600);
    QCOMPARE(cycle.topAfter(-1), -1399); // the last row of the text, at the top
    QCOMPARE(cycle.topAfter(-2001), 600 - 1999);
    QCOMPARE(cycle.topAfter(cycle.stepsTo(1)), 1);
}

void CreditsTest::wheelKeysAndDragMoveTheTextAndHomeShowsTheFirstLine()
{
    ClockedCredits credits;
    credits.resize(530, 617);
    const int pitch = credits.linePitch();
    credits.now = 10'000; // 200 steps up
    QCOMPARE(credits.textTop(), 617 - 200);

    // The pointer moving over the text holds it where it stands.
    QMouseEvent hover(QEvent::MouseMove, QPointF(100, 300), credits.mapToGlobal(QPointF(100, 300)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&credits, &hover);
    QVERIFY(credits.isHeld());
    credits.now += 1000;
    QCOMPARE(credits.textTop(), 617 - 200);

    QTest::keyClick(&credits, Qt::Key_Down);
    QCOMPARE(credits.textTop(), 617 - 200 - pitch);
    QTest::keyClick(&credits, Qt::Key_Up);
    QTest::keyClick(&credits, Qt::Key_Up);
    QCOMPARE(credits.textTop(), 617 - 200 + pitch);
    QTest::keyClick(&credits, Qt::Key_PageDown);
    QCOMPARE(credits.textTop(), 617 - 200 + pitch - (615 - pitch)); // a view less a line
    QTest::keyClick(&credits, Qt::Key_Home);
    QCOMPARE(credits.textTop(), 1); // the first line just inside the border
    QVERIFY(credits.isHeld());

    // A notch of the wheel towards the reader: three lines on.
    QWheelEvent notch(QPointF(10, 10), credits.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&credits, &notch);
    QCOMPARE(credits.textTop(), 1 - 3 * pitch);

    // The text follows a drag: 40 pixels down brings 40 rows back.
    QTest::mousePress(&credits, Qt::LeftButton, {}, QPoint(100, 300));
    QMouseEvent drag(QEvent::MouseMove, QPointF(100, 340), credits.mapToGlobal(QPointF(100, 340)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&credits, &drag);
    QCOMPARE(credits.textTop(), 1 - 3 * pitch + 40);

    // Held for the wait, then on from there.
    credits.now += CreditsPace::kResumeMs - 1;
    QCOMPARE(credits.textTop(), 1 - 3 * pitch + 40);
    credits.now += 1 + 10 * CreditsCycle::kStepMs;
    QCOMPARE(credits.textTop(), 1 - 3 * pitch + 40 - 10);
}

void CreditsTest::aHeldTextRunsNoStepTimerAndMovesOnByItself()
{
    ScrollingCredits credits;
    credits.resize(530, 617);
    credits.show();
    QVERIFY(QTest::qWaitForWindowExposed(&credits));
    QTRY_VERIFY(credits.isAnimating());

    QTest::keyClick(&credits, Qt::Key_Down);
    QVERIFY(credits.isHeld());
    QVERIFY(!credits.isAnimating());
    QCOMPARE(TimersOf(&credits), 1); // the one wake-up
    const int heldTop = credits.textTop();
    QTest::qWait(300);
    QCOMPARE(credits.textTop(), heldTop);

    // Hidden while held: nothing wakes it.
    credits.hide();
    QCOMPARE(TimersOf(&credits), 0);
    credits.show();
    QVERIFY(QTest::qWaitForWindowExposed(&credits));
    QVERIFY(!credits.isAnimating());

    QTRY_VERIFY_WITH_TIMEOUT(credits.isAnimating(), int(CreditsPace::kResumeMs) + 2000);
    QVERIFY(!credits.isHeld());
    QTRY_VERIFY(credits.textTop() < heldTop);
    QCOMPARE(TimersOf(&credits), 1);
}

void CreditsTest::theTextIsReadableWholeByAssistiveTechnology()
{
    ScrollingCredits credits;
    credits.resize(530, 617);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&credits);
    QVERIFY(accessible);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    const QString whole = text->text(0, text->characterCount());
    QCOMPARE(whole.split(QLatin1Char('\n')).size(), qsizetype(HelpLines.size()));
    QVERIFY(whole.startsWith(QLatin1String("Dockrunner\nVersion\n1.00\n")));
    QVERIFY(whole.contains(QLatin1String("Type  Notepad  in the left hand box.")));
    QVERIFY(whole.endsWith(QLatin1String("Http://www.example.org/dockrunner")));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Help text"));
    // Wherever the scroll stands.
    QTest::keyClick(&credits, Qt::Key_PageDown);
    QCOMPARE(text->text(0, text->characterCount()), whole);
}

QTEST_MAIN(CreditsTest)
#include "CreditsTest.moc"
