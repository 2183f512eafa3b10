// The window for a keyboard and a screen reader, and in the user's language.

#include "Launcher.h"
#include "language/UserLanguage.h"

#include <QAccessible>
#include <QLocale>
#include <QTest>

namespace {

// The keyboard's focus after `key` in the launcher's window.
QWidget* focusAfter(Launcher& launcher, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The key goes to whichever widget has application focus, as a real keypress would, rather
    // than to the launcher window.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    return launcher.window->focusWidget();
}

} // namespace

class AccessTest : public QObject {
    Q_OBJECT

private slots:
    // Each slot's three boxes are named from the slot number; for example, slot 7's folder box is
    // "Slot 7 folder".
    void everyControlIsNamedForAScreenReader()
    {
        Launcher launcher(sampleSlots());
        // Slots 1 to 16 are all checked, including slot 16, which sampleSlots leaves empty.
        for (int k = 1; k <= 16; ++k) {
            QCOMPARE(launcher.edit("name", k)->accessibleName(), QStringLiteral("Slot %1 caption").arg(k));
            QCOMPARE(launcher.edit("exe", k)->accessibleName(), QStringLiteral("Slot %1 program").arg(k));
            QCOMPARE(launcher.edit("path", k)->accessibleName(), QStringLiteral("Slot %1 folder").arg(k));
        }
        // A filled slot's button takes its caption from the slot file, while the empty slot 16
        // falls back to a numbered name.
        QCOMPARE(launcher.button("B", 3)->accessibleName(), QStringLiteral("Caption 3"));
        QCOMPARE(launcher.button("B", 16)->accessibleName(), QStringLiteral("Empty slot 16"));
        // Preset buttons are named after the tool they start.
        QCOMPARE(launcher.button("SP", 2)->accessibleName(), QStringLiteral("Windows Explorer"));
        QCOMPARE(launcher.button("SP", 7)->accessibleName(), QStringLiteral("On Screen Keyboard"));
        QCOMPARE(QAccessible::queryAccessibleInterface(launcher.window.get())->role(), QAccessible::Window);

        // The descriptions wait for the first paint, which may read desktop entries.
        launcher.show();
        // The check polls the event loop until the description is filled, since it is filled only
        // after the first paint.
        QTRY_VERIFY(!launcher.button("B", 16)->accessibleDescription().isEmpty());
        // Slot 16 is described under Shift+F8 and slot 9 under Shift+F1, and a filled slot's
        // description mentions its program.
        QCOMPARE(launcher.button("B", 16)->accessibleDescription(),
            QStringLiteral("Shift+F8: an empty slot: click to fill it in on \"Configure\""));
        QVERIFY(launcher.button("B", 9)->accessibleDescription().startsWith(QStringLiteral("Shift+F1: ")));
        QVERIFY(launcher.button("B", 1)->accessibleDescription().contains(QStringLiteral("prog-1")));
        QVERIFY(!launcher.button("SP", 1)->accessibleDescription().isEmpty());
        // The shape and the title label are only made after the first paint, so they are looked up
        // only after show.
        QAccessibleInterface* picture
            = QAccessible::queryAccessibleInterface(launcher.child(QStringLiteral("jvShape1")));
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QVERIFY(!picture->text(QAccessible::Name).isEmpty());
        QCOMPARE(
            QAccessible::queryAccessibleInterface(launcher.child(QStringLiteral("grand")))->text(QAccessible::Name),
            QStringLiteral("Dockrunner"));
    }

    // Named and described as the slot changes, not when the mouse comes.
    void aSlotButtonFollowsItsSlot()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        launcher.expand();
        launcher.clickTab("Configure");
        QLineEdit* name = launcher.edit("name", 16);
        name->setFocus();
        // Typing into slot 16's caption box renames its button while the typing goes on.
        QTest::keyClicks(name, "Mail");
        QCOMPARE(launcher.button("B", 16)->accessibleName(), QStringLiteral("Mail"));
        QLineEdit* exe = launcher.edit("exe", 16);
        exe->setFocus();
        QTest::keyClicks(exe, "mutt");
        QTest::keyClick(exe, Qt::Key_Tab); // leaving the box finishes the edit
        // The program shows in the description only after the Tab above has finished the edit.
        QVERIFY(launcher.button("B", 16)->accessibleDescription().startsWith(QStringLiteral("Shift+F8: ")));
        QVERIFY(launcher.button("B", 16)->accessibleDescription().contains(QStringLiteral("mutt")));
        // Clearing the box sends no key, so the name falls back to the empty-slot name only after
        // the key release that follows.
        name->clear();
        QTest::keyClick(name, Qt::Key_Shift); // a key released in the caption box
        QCOMPARE(launcher.button("B", 16)->accessibleName(), QStringLiteral("Empty slot 16"));
    }

    void tabTakesTheSlotsThePagesThenThePresets()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        launcher.window->activateWindow();
        // Focus checks need the window to be active, and activation is waited for because it
        // depends on the window system.
        QVERIFY(QTest::qWaitForWindowActive(launcher.window.get()));
        // Collapsed, the page area is passed over.
        QCOMPARE(launcher.window->focusWidget(), launcher.button("B", 1));
        // Backtab from the first slot wraps to the last preset, and Tab from there returns to B1,
        // so the chain is a loop.
        QCOMPARE(focusAfter(launcher, Qt::Key_Backtab, Qt::ShiftModifier), launcher.button("SP", 8));
        QCOMPARE(focusAfter(launcher, Qt::Key_Tab), launcher.button("B", 1));
        launcher.button("B", 16)->setFocus();
        // From the last slot, Tab skips the hidden pages and reaches the first preset.
        QCOMPARE(focusAfter(launcher, Qt::Key_Tab), launcher.button("SP", 1));

        // Expanded: the tabs, then the page shown, on "Configure" row by row.
        launcher.expand();
        launcher.clickTab("Configure");
        launcher.button("B", 16)->setFocus();
        // Once expanded, the tab strip comes right after the last slot button.
        QCOMPARE(focusAfter(launcher, Qt::Key_Tab), launcher.tabs());
        // On "Configure", slot 1's caption, program and folder come first, then slot 2's caption.
        const QList<QWidget*> rows {
            launcher.edit("name", 1), launcher.edit("exe", 1), launcher.edit("path", 1), launcher.edit("name", 2)};
        for (QWidget* next : rows)
            QCOMPARE(focusAfter(launcher, Qt::Key_Tab), next);
        launcher.edit("path", 16)->setFocus();
        QCOMPARE(focusAfter(launcher, Qt::Key_Tab), launcher.button("SP", 1));

        // "Web Sites": the address button, the list, and out of the list.
        launcher.clickTab("Web Sites");
        // On "Web Sites", Tab moves from the tab strip to the address button, then the site list,
        // then the first preset.
        QCOMPARE(focusAfter(launcher, Qt::Key_Tab), launcher.child(QStringLiteral("topper")));
        QCOMPARE(focusAfter(launcher, Qt::Key_Tab), launcher.memo());
        QCOMPARE(focusAfter(launcher, Qt::Key_Tab), launcher.button("SP", 1));
    }

    void presetAndAddressButtonsTakeSpaceAndEnter()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        launcher.expand();
        launcher.clickTab("Web Sites");
        // Return and Space each press the address button once, and each press adds one address to
        // the fake shell. Keypad Enter on a preset sends one launch request. The checks poll
        // because the effects need not be immediate.
        QTest::keyClick(launcher.child(QStringLiteral("topper")), Qt::Key_Return);
        QTRY_COMPARE(launcher.shell.addresses.size(), 1);
        QTest::keyClick(launcher.child(QStringLiteral("topper")), Qt::Key_Space);
        QTRY_COMPARE(launcher.shell.addresses.size(), 2);
        QTest::keyClick(launcher.button("SP", 5), Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_COMPARE(launcher.shell.requests.size(), 1);
    }

    void pageKeysWorkFromAnyControlWhileThePagesShow()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        launcher.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(launcher.window.get()));
        // This is sent while the window is still collapsed.
        QTest::keyClick(launcher.button("B", 1), Qt::Key_W, Qt::AltModifier);
        QCOMPARE(launcher.window->tabber()->activePage(), Page::Main); // collapsed: no page to choose

        launcher.expand();
        launcher.clickTab("Configure");
        launcher.edit("name", 3)->setFocus();
        // Alt+W from inside an edit box switches to "Web Sites" and moves focus to the tab strip.
        QTest::keyClick(launcher.edit("name", 3), Qt::Key_W, Qt::AltModifier);
        QCOMPARE(launcher.window->tabber()->activePage(), Page::WebSites);
        QCOMPARE(launcher.window->focusWidget(), launcher.tabs());
        QCOMPARE(launcher.edit("name", 3)->text(), QStringLiteral("Caption 3")); // nothing typed
        // A key without a character is no mnemonic, whatever its code's low bits read (F20's are 'C').
        QTest::keyClick(launcher.tabs(), Qt::Key_F20, Qt::AltModifier);
        QCOMPARE(launcher.window->tabber()->activePage(), Page::WebSites);

        // Ctrl+PageDown moves from "Web Sites" to the next tab, "Close up".
        QTest::keyClick(launcher.tabs(), Qt::Key_PageDown, Qt::ControlModifier);
        // "Close up" acts as its click does.
        QCOMPARE(launcher.window->tabber()->activePage(), Page::Main);
        QCOMPARE(launcher.window->width(), 298);
    }

    void theLocaleChoosesTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QString>("collapsedTitle");
        QTest::addColumn<QString>("preset");
        // Each row gives a locale, the six tab captions in order, the collapsed window title and
        // preset 6's name.
        QTest::newRow("German") << "de_DE"
                                << QStringList {"Start", "Konfigurieren", "Hilfe", "Webseiten", "Zuklappen", "Beenden"}
                                << "F10 zum Öffnen"
                                << "Zeichentabelle";
        // A locale with no catalogue falls back to the English texts.
        QTest::newRow("a language without a catalogue: English")
            << "sw_KE" << QStringList {"Main", "Configure", "Help", "Web Sites", "Close up", "Exit"} << "F10 to Open"
            << "Character Map";
    }
    void theLocaleChoosesTheWindowsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, tabs);
        QFETCH(QString, collapsedTitle);
        QFETCH(QString, preset);
        // The language is set up before the Launcher and kept alive through the test, because the
        // captions are read straight after construction, without showing the window.
        const UserLanguage language(QLocale(locale), QStringLiteral(DOCKRUNNER_TRANSLATIONS_BUILD_DIR));
        Launcher launcher(sampleSlots());
        QStringList shown;
        for (int i = 0; i < launcher.tabs()->count(); ++i)
            shown << launcher.tabs()->caption(i);
        QCOMPARE(shown, tabs);
        QCOMPARE(launcher.window->windowTitle(), collapsedTitle);
        QCOMPARE(launcher.button("SP", 6)->accessibleName(), preset);
        // The data files read the same in every language.
        launcher.window->close();
        // Closing saves the slot file, which must come back byte for byte as sampleSlots wrote it.
        QCOMPARE(readFile(launcher.slotFilePath()), sampleSlots());
    }
};

// QTEST_MAIN makes the QApplication that the widgets and the event loop need.
QTEST_MAIN(AccessTest)
#include "AccessTest.moc"
