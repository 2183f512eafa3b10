/*
 * Data-driven Qt Test cases check how TabLabel splits an ampersand-marked label into shown text
 * and Alt letter, and how a TabStrip of six such labels answers page keys and accessibility
 * queries. Each `_data` slot fills named columns that its matching slot reads with QFETCH, once
 * per row. The strip tests place the strip in a shown window, then watch `currentIndex`, focus and
 * the `clicked` signal through a QSignalSpy.
 */
#include "window/TabLabel.h"
#include "window/TabStrip.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

class TabStripTest : public QObject {
    Q_OBJECT
private slots:
    void aLabelGivesItsTextAndItsAltLetter_data();
    void aLabelGivesItsTextAndItsAltLetter();
    void pageKeysChooseAPageAsAClickDoes_data();
    void pageKeysChooseAPageAsAClickDoes();
    void theStripIsAPageTabListOfNamedTabs();
};

namespace {

// Both strip tests use these labels, so the page indices in the rows refer to positions here, from
// 0 (Main) to 5 (Exit).
const QStringList kLabels{"&Main", "&Configure", "&Help", "&Web Sites", "Close &up", "E&xit"};

} // namespace

// A failed comparison shows both labels.
char* toString(const TabLabel& label)
{
    // A null key prints as an empty pair of quotes, so "no letter" rows stay readable on failure.
    return QTest::toString(QStringLiteral("\"%1\", key '%2'").arg(label.shown, label.key.isNull() ? QString() : QString(label.key)));
}

void TabStripTest::aLabelGivesItsTextAndItsAltLetter_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QChar>("key");
    QTest::newRow("first letter") << "&Main" << "Main" << QChar('M');
    QTest::newRow("inside a word, upper-cased") << "Close &up" << "Close up" << QChar('U');
    // The "&&" collapses to one ampersand and marks nothing, so the later "&C" gives the key.
    QTest::newRow("&& is an ampersand") << "Fish && &Chips" << "Fish & Chips" << QChar('C');
    QTest::newRow("the first marked letter counts") << "&A&B" << "AB" << QChar('A');
    QTest::newRow("no letter") << "Plain" << "Plain" << QChar();
    // A trailing ampersand has no letter after it, so it stays in the shown text and the key stays
    // null.
    QTest::newRow("a last & marks nothing") << "Salt&" << "Salt&" << QChar();
    QTest::newRow("a letter beyond ASCII") << "&Übersicht" << "Übersicht" << QChar(u'Ü');
}

void TabStripTest::aLabelGivesItsTextAndItsAltLetter()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);
    QFETCH(QChar, key);
    // The parentheses keep the braced initializer's comma from splitting the macro arguments.
    QCOMPARE(TabLabel::parse(label), (TabLabel{shown, key}));
}

void TabStripTest::pageKeysChooseAPageAsAClickDoes_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("to"); // -1: not a page key
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
    QTest::newRow("Ctrl+Page Down: the next") << 0 << int(Qt::Key_PageDown) << ctrl << 1;
    // Paging wraps: Page Down from index 5 goes to 0, and Page Up from 0 goes to 5.
    QTest::newRow("Ctrl+Page Down from Exit: Main") << 5 << int(Qt::Key_PageDown) << ctrl << 0;
    QTest::newRow("Ctrl+Page Up from Main: Exit") << 0 << int(Qt::Key_PageUp) << ctrl << 5;
    QTest::newRow("Alt+W") << 0 << int(Qt::Key_W) << alt << 3;
    QTest::newRow("Alt+U: Close up") << 1 << int(Qt::Key_U) << alt << 4;
    // The Alt letter of the page already shown still counts as handled and is still reported as a
    // click.
    QTest::newRow("Alt and the shown page's letter") << 2 << int(Qt::Key_H) << alt << 2;
    QTest::newRow("Alt and a letter of no page") << 0 << int(Qt::Key_Q) << alt << -1;
    QTest::newRow("the letter alone is typing") << 0 << int(Qt::Key_W) << Qt::KeyboardModifiers() << -1;
    QTest::newRow("Page Down alone scrolls") << 0 << int(Qt::Key_PageDown) << Qt::KeyboardModifiers() << -1;
    // The modifiers must be Alt alone, so adding Ctrl makes this no page key.
    QTest::newRow("Ctrl+Alt+W is not Alt+W") << 0 << int(Qt::Key_W) << (ctrl | alt) << -1;
}

void TabStripTest::pageKeysChooseAPageAsAClickDoes()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, to);
    QWidget window;
    auto* strip = new TabStrip(kLabels, 3, 19, &window);
    // Focus starts on another widget so the last check can show that only a handled key moves
    // focus to the strip.
    auto* elsewhere = new QWidget(&window);
    elsewhere->setFocusPolicy(Qt::StrongFocus);
    window.show();
    elsewhere->setFocus();
    // The index is set before the spy exists, so this setup change is not counted as a click.
    strip->setCurrentIndex(from);
    QSignalSpy clicked(strip, &TabStrip::clicked);

    // The event goes straight to `pageKey`, whose result says whether it was handled, with no
    // event delivery.
    const QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCOMPARE(strip->pageKey(event), to >= 0);
    QCOMPARE(strip->currentIndex(), to >= 0 ? to : from);
    // Reported once even when the page was shown already, as a click is.
    QCOMPARE(clicked.size(), to >= 0 ? 1 : 0);
    QCOMPARE(window.focusWidget() == strip, to >= 0);
}

void TabStripTest::theStripIsAPageTabListOfNamedTabs()
{
    QWidget window;
    auto* strip = new TabStrip(kLabels, 3, 19, &window);
    // The strip is given a size so its tabs have real rectangles for the `childAt` hit test.
    strip->resize(300, 38);
    window.show();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(strip);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::PageTabList);
    QCOMPARE(list->childCount(), 6);
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* tab = list->child(i);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->parent(), list);
        QCOMPARE(list->indexOfChild(tab), i);
        QCOMPARE(tab->state().selected, i == 0);
        names << tab->text(QAccessible::Name);
    }
    QCOMPARE(names, (QStringList{"Main", "Configure", "Help", "Web Sites", "Close up", "Exit"}));
    // `childAt` takes screen coordinates, so the centre of tab 4 is mapped to global coordinates
    // first.
    QCOMPARE(list->childAt(strip->mapToGlobal(strip->tabRect(4).center()).x(),
                           strip->mapToGlobal(strip->tabRect(4).center()).y()),
             list->child(4));

    // Pressed, a tab shows its page as a click on it does.
    QSignalSpy clicked(strip, &TabStrip::clicked);
    QAccessibleActionInterface* press = list->child(3)->actionInterface();
    QVERIFY(press);
    QCOMPARE(press->keyBindingsForAction(QAccessibleActionInterface::pressAction()).size(), 1);
    // This presses tab 3, "Web Sites", while tab 0 is current.
    press->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(strip->currentIndex(), 3);
    QCOMPARE(clicked.size(), 1);
    QVERIFY(list->child(3)->state().selected);
    QVERIFY(!list->child(0)->state().selected);
}

// QTEST_MAIN supplies `main`, and the `.moc` include is needed because this Q_OBJECT class is
// declared in the `.cpp` file.
QTEST_MAIN(TabStripTest)
#include "TabStripTest.moc"
