/*
 * Drives the whole launcher window through a Launcher fixture. The fixture builds the window over
 * a temporary folder from given slot and site files, records what the fake shell was asked to
 * start, and collects error messages in errors.messages. Each case starts from a fresh Launcher
 * and acts by keys, mouse clicks, synthetic drag, help and context-menu events, or direct edits.
 * It then checks the window's size, title and active page, the edits and buttons, the shell's
 * requests and the messages, plus the exact bytes left in the files. Work that happens after the
 * first paint or after a save delay is awaited with QTRY macros. The two toString overloads let
 * QCOMPARE print launch requests and pages when a comparison fails.
 */
#include "Launcher.h"
#include "startup/HandOver.h"
#include "startup/InstanceServer.h"
#include "window/BringToFront.h"
#include "window/SlotCommands.h"
#include "window/SlotDragMove.h"
#include "window/SlotMenu.h"
#include "window/WindowLayout.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTextCursor>
#include <QToolTip>

#include <atomic>
#include <thread>

// Qt Test finds this through the argument's namespace.
char* toString(const LaunchRequest& request)
{
    // describe() gives the readable form of a request, so a failing comparison of request lists
    // shows file and folder rather than raw bytes.
    return QTest::toString(describe(request));
}

char* toString(Page page)
{
    // Qt Test frees what toString returns with delete[], hence a qstrdup copy of the caption
    // rather than a pointer into static text.
    return qstrdup(WindowLayout::pageCaption(page));
}

namespace {

QRect screenArea(const QWidget* window)
{
    // Centring is measured against the whole screen geometry, not the area left free by panels.
    return window->screen()->geometry();
}

bool isCollapsedAndCentred(const QWidget* window)
{
    const QRect screen = screenArea(window);
    const QRect frame = window->frameGeometry();
    // Centred with clamping. If the screen is 1000 wide and the frame is 1200, (1000 - 1200) / 2
    // is -100, so max gives 0 and the left edge sits at the screen's left.
    return window->size() == QSize(WindowLayout::kCollapsedWidth, WindowLayout::kClientHeight)
        && window->windowTitle() == QLatin1String("F10 to Open")
        && frame.left() == screen.left() + std::max(0, (screen.width() - frame.width()) / 2)
        && frame.top() == screen.top() + std::max(0, (screen.height() - frame.height()) / 2);
}

} // namespace

class TMainFrmTest : public QObject {
    Q_OBJECT

private slots:
    // As the launcher does before it makes its window.
    void initTestCase() { QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans")); }

    void startsCollapsedAndCentredOnMainWithTheSlotCaptions()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        TMainFrm* window = launcher.window.get();
        QVERIFY(isCollapsedAndCentred(window));
        // The window opens collapsed on Main; the other pages are reached only after F10 or a tab
        // click.
        QCOMPARE(window->tabber()->activePage(), Page::Main);
        QStringList captions;
        for (int i = 0; i < launcher.tabs()->count(); ++i)
            captions << launcher.tabs()->caption(i);
        // The strip's order matters: the arrow-key cases below wrap from Main back to Exit and
        // from Exit to Main.
        QCOMPARE(captions, QStringList({"Main", "Configure", "Help", "Web Sites", "Close up", "Exit"}));
        // Buttons take their captions from the file at start-up, before any edit is touched.
        QCOMPARE(launcher.button("B", 1)->text(), QStringLiteral("Caption 1"));
        QCOMPARE(launcher.button("B", 15)->text(), QStringLiteral("Caption 15"));
        QCOMPARE(launcher.edit("path", 2)->text(), QStringLiteral("/slot/2"));
        QCOMPARE(launcher.edit("exe", 15)->text(), QStringLiteral("prog-15"));
        QCOMPARE(launcher.errors.messages, QStringList());
        // Together with equal minimum and maximum sizes, the window's size is fixed and changes
        // only when it collapses or expands.
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->objectName(), QStringLiteral("MainFrm"));
    }

    void f10ExpandsFromAnyWidget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("window") << QString() << Qt::KeyboardModifiers();
        QTest::newRow("caption edit, Alt") << QStringLiteral("name1") << Qt::KeyboardModifiers(Qt::AltModifier);
        // Shift+F10 on a slot button opens its menu instead.
        QTest::newRow("preset button, Shift") << QStringLiteral("SP3") << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("executable edit, Ctrl+Alt")
            << QStringLiteral("exe7") << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("folder edit") << QStringLiteral("path16") << Qt::KeyboardModifiers();
        QTest::newRow("tab strip") << QStringLiteral("tabs") << Qt::KeyboardModifiers();
    }
    void f10ExpandsFromAnyWidget()
    {
        QFETCH(QString, target);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Launcher launcher(sampleSlots());
        launcher.show();
        TMainFrm* window = launcher.window.get();
        // Moving to y = 40 lets the check after F10 show that expanding keeps the vertical
        // position and recentres only horizontally.
        window->move(window->x(), 40);
        QWidget* receiver = target.isEmpty() ? window
            : target == QLatin1String("tabs") ? launcher.tabs()
                                               : launcher.child<QWidget>(target);
        // Some widgets refuse focus; the key is sent to receiver either way.
        receiver->setFocus(); // where it can take it: the keys' commands follow the focus

        // F9 must not expand under any of these modifiers. The window may stay centred, or stay
        // where it was moved if the move kept it off centre.
        QTest::keyClick(receiver, Qt::Key_F9, modifiers);
        QVERIFY(isCollapsedAndCentred(window) || window->y() == 40);
        QCOMPARE(window->width(), WindowLayout::kCollapsedWidth);

        QTest::keyClick(receiver, Qt::Key_F10, modifiers);
        const QRect screen = screenArea(window);
        QCOMPARE(window->size(), QSize(WindowLayout::kExpandedWidth, WindowLayout::kClientHeight));
        QCOMPARE(window->windowTitle(), QStringLiteral("Dockrunner"));
        // Not clamped: on a narrow screen the left edge goes negative.
        QCOMPARE(window->frameGeometry().left(), screen.left() + screen.width() / 2 - window->frameGeometry().width() / 2);
        QCOMPARE(window->y(), 40);
        // Expanding keeps the size fixed, just at the other width.
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    void closeUpByMouseCollapsesOntoMain()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        launcher.expand();
        launcher.clickTab("Configure");
        QCOMPARE(launcher.window->tabber()->activePage(), Page::Configure);
        // Moving off centre first proves that "Close up" recentres the window rather than leaving
        // it where it was.
        launcher.window->move(5, 5);
        launcher.clickTab("Close up");
        // Close up collapses and switches to Main. The window stays open, unlike Exit.
        QVERIFY(isCollapsedAndCentred(launcher.window.get()));
        QCOMPARE(launcher.window->tabber()->activePage(), Page::Main);
        QVERIFY(launcher.window->isVisible());
        launcher.expand();
        // After a close-up, expanding again shows Main, not the Configure page that was active
        // before.
        QCOMPARE(launcher.window->tabber()->activePage(), Page::Main);
    }

    void clicksOnTheActiveTabAreReportedToo()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        launcher.expand();
        // TabbedNotebook::clicked fires on every click, even on the tab already active.
        QSignalSpy clicks(launcher.window->tabber(), &TabbedNotebook::clicked);
        launcher.clickTab("Main");
        launcher.clickTab("Main");
        launcher.clickTab("Help");
        // Two clicks on Main, which is already active, still count, plus one on Help: three
        // signals.
        QCOMPARE(clicks.count(), 3);
        QCOMPARE(launcher.window->tabber()->activePage(), Page::Help);
    }

    void pageActionsByKeyboard_data()
    {
        QTest::addColumn<Page>("startPage");
        QTest::addColumn<int>("key");
        QTest::addColumn<Page>("endPage");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("collapses");
        // Page order is Main, Configure, Help, Web Sites, Close up, Exit, and it wraps. Left from
        // Main lands on Exit, which ends the program, so the window is hidden.
        QTest::newRow("left from Main wraps to Exit") << Page::Main << int(Qt::Key_Left) << Page::Exit << true << false;
        QTest::newRow("up from Main wraps to Exit") << Page::Main << int(Qt::Key_Up) << Page::Exit << true << false;
        // Right from Web Sites lands on Close up, which collapses the window and goes back to
        // Main.
        QTest::newRow("right from Web Sites collapses")
            << Page::WebSites << int(Qt::Key_Right) << Page::Main << false << true;
        // Down from Exit wraps to Main; only arriving on Exit ends the program, not leaving it.
        QTest::newRow("down from Exit wraps to Main") << Page::Exit << int(Qt::Key_Down) << Page::Main << false << false;
        QTest::newRow("left from Configure") << Page::Configure << int(Qt::Key_Left) << Page::Main << false << false;
    }
    void pageActionsByKeyboard()
    {
        QFETCH(Page, startPage);
        QFETCH(int, key);
        QFETCH(Page, endPage);
        QFETCH(bool, ends);
        QFETCH(bool, collapses);
        Launcher launcher(sampleSlots());
        launcher.show();
        launcher.expand();
        launcher.window->tabber()->setActivePage(startPage);
        QTest::keyClick(launcher.tabs(), Qt::Key(key));
        QCOMPARE(launcher.window->tabber()->activePage(), endPage);
        // A case that ends the program is checked by visibility alone; its width is left as it
        // was.
        QCOMPARE(launcher.window->isVisible(), !ends);
        QCOMPARE(launcher.window->width(), collapses ? WindowLayout::kCollapsedWidth : WindowLayout::kExpandedWidth);
    }

    void exitSavesTheSlotsAndEnds()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        launcher.expand();
        launcher.edit("exe", 16)->setText(QStringLiteral("kate"));
        launcher.clickTab("Exit");
        QVERIFY(!launcher.window->isVisible());
        // The sample file ends with slot 16's empty program and caption, two bare CRLFs.
        // chopped(4) drops them, then "kate" fills the program line and an empty caption line
        // follows.
        QCOMPARE(readFile(launcher.slotFilePath()), sampleSlots().chopped(4) + "kate\r\n\r\n");

        // Saved once: a later end of the window does not write again.
        writeFile(launcher.slotFilePath(), "changed since");
        // Destroying the window after Exit must not save a second time over the file changed
        // since.
        launcher.window.reset();
        QCOMPARE(readFile(launcher.slotFilePath()), QByteArray("changed since"));
        QCOMPARE(launcher.errors.messages, QStringList());
    }

    void closingTheWindowSavesLikeExit()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        launcher.edit("name", 1)->setText(QStringLiteral("Renamed"));
        launcher.window->close();
        // Slot 1's lines come first, in the order folder, program, caption, and only the caption
        // changed.
        QVERIFY(readFile(launcher.slotFilePath()).startsWith("/slot/1\r\nprog-1\r\nRenamed\r\n/slot/2\r\n"));
    }

    // Windows-1252 text, a NUL byte, lines far longer than an edit's usual
    // limit and lines past the 48th: what nobody edited goes back byte for byte.
    void anUneditedFileGoesBackByteForByte()
    {
        QList<QByteArray> lines;
        lines << QByteArray(40000, 'f') << "\xe9t\xe9.exe" << "Caf\xe9 \x80 and more than sixteen";
        lines << QByteArray("nul\0byte", 8) << "\xc3\xa9t\xc3\xa9" << QByteArray(5000, 'c');
        for (int i = 7; i <= 60; ++i)
            lines << "line " + QByteArray::number(i);
        const QByteArray file = crLfLines(lines);
        Launcher launcher(file);
        QCOMPARE(launcher.edit("exe", 1)->text(), QStringLiteral("\u00e9t\u00e9.exe"));
        // The assertions show each line decoded on its own: bytes that are not UTF-8 are read as
        // Windows-1252, so \xe9 is é and \x80 is the euro sign.
        QCOMPARE(launcher.edit("name", 1)->text(), QStringLiteral("Caf\u00e9 \u20ac and more than sixteen"));
        QCOMPARE(launcher.button("B", 1)->text(), QStringLiteral("Caf\u00e9 \u20ac and more than sixteen"));
        // The same é, held as valid UTF-8 bytes, is read as UTF-8, so both encodings show the same
        // text.
        QCOMPARE(launcher.edit("exe", 2)->text(), QStringLiteral("\u00e9t\u00e9"));
        launcher.window->close();
        // Closing saves, yet with nothing edited every byte comes back, including the NUL, the
        // long lines and the 12 lines past the 48th.
        QCOMPARE(readFile(launcher.slotFilePath()), file);
    }

    void captionTypingStopsAtSixteenButALongCaptionStaysWhole()
    {
        const QString twenty = QStringLiteral("Twenty characters!!!");
        Launcher launcher(crLfLines({"", "", twenty.toLatin1()}));
        launcher.show();
        QLineEdit* name1 = launcher.edit("name", 1);
        QCOMPARE(name1->text(), twenty);
        QCOMPARE(launcher.button("B", 1)->text(), twenty);

        // The caption already holds 20 characters, over the limit of 16, so typing adds nothing
        // but the loaded text is not cut.
        QTest::keyClicks(name1, QStringLiteral("x"));
        QCOMPARE(name1->text(), twenty);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(name1, Qt::Key_Backspace);
        // At 16 the "x" is refused too, so the text stays twenty.left(16).
        QTest::keyClicks(name1, QStringLiteral("x"));
        QCOMPARE(name1->text(), twenty.left(16));
        QTest::keyClick(name1, Qt::Key_Backspace);
        // One backspace leaves 15 characters, so of "abc" only "a" fits, bringing it back to 16.
        QTest::keyClicks(name1, QStringLiteral("abc"));
        QCOMPARE(name1->text(), twenty.left(15) + QStringLiteral("a"));

        QLineEdit* name2 = launcher.edit("name", 2);
        QTest::keyClicks(name2, QStringLiteral("Seventeen letters"));
        // "Seventeen letters" is 17 characters, so the final "s" is dropped.
        QCOMPARE(name2->text(), QStringLiteral("Seventeen letter"));
    }

    void aButtonCaptionFollowsItsEditOnKeyRelease()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        QLineEdit* name3 = launcher.edit("name", 3);
        // setText emits no key release, so the button keeps its old caption until a key is
        // released in the edit.
        name3->setText(QStringLiteral("Pasted"));
        QCOMPARE(launcher.button("B", 3)->text(), QStringLiteral("Caption 3"));
        // Pressing End types nothing, but its release copies the edit's text to button 3.
        QTest::keyClick(name3, Qt::Key_End);
        QCOMPARE(launcher.button("B", 3)->text(), QStringLiteral("Pasted"));
        QTest::keyClicks(name3, QStringLiteral("!"));
        QCOMPARE(launcher.button("B", 3)->text(), QStringLiteral("Pasted!"));
        // Only the button of the edited row follows it; button 4 keeps its caption.
        QCOMPARE(launcher.button("B", 4)->text(), QStringLiteral("Caption 4"));
    }

    void aMissingSlotFileIsReportedAndCreatedWithSeventyEightLines()
    {
        Launcher launcher{QByteArray()};
        // A missing slot file gives exactly one message at load time; the window still builds,
        // with empty slots.
        QCOMPARE(launcher.errors.messages, QStringList{QStringLiteral("Cannot open file dockrun.kjt.")});
        QCOMPARE(launcher.edit("exe", 1)->text(), QString());
        QCOMPARE(launcher.button("B", 1)->text(), QString());
        launcher.show();
        // keyClicks types the text, so the save below writes typed text, not text set from code.
        QTest::keyClicks(launcher.edit("path", 2), QStringLiteral("/usr/bin"));
        QTest::keyClicks(launcher.edit("name", 16), QStringLiteral("Last"));
        launcher.window->close();
        // The created file has 78 lines. Slot k's field f is at index 3(k-1)+f: slot 2's folder is
        // 3, slot 16's caption is 3·15+2 = 47.
        QList<QByteArray> expected(78);
        expected[3] = "/usr/bin";
        expected[47] = "Last";
        QCOMPARE(readFile(launcher.slotFilePath()), crLfLines(expected));
        // The save that creates the file adds no message, so the count stays at the one from
        // loading.
        QCOMPARE(launcher.errors.messages.size(), 1);
    }

    void aSlotFileThatCouldNotBeReadIsLeftAlone()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("dockrun.kjt"));
        // A folder named like the slot file makes the load fail as unreadable rather than missing.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("dockrun.kjt")));
        Launcher launcher(QByteArray(), folder.path());
        QCOMPARE(launcher.errors.messages, QStringList{QStringLiteral("Cannot open file dockrun.kjt.")});
        QVERIFY(QDir(folder.path()).rmdir(QStringLiteral("dockrun.kjt")));
        // A real file now stands at that path. Because the load failed, the close must not
        // overwrite it.
        writeFile(path, "the user's slots");
        launcher.window->close();
        QCOMPARE(readFile(path), QByteArray("the user's slots"));
        QCOMPARE(launcher.errors.messages.size(), 2);
        // The second message reports the skipped save instead of writing.
        QVERIFY(launcher.errors.messages[1].startsWith(QStringLiteral("dockrun.kjt was not saved")));
    }

    // Each data file is loaded and saved on its own, each failure reported.
    void aSaveThatFailsIsReported()
    {
        QTemporaryDir folder;
        const QString notAFolder = folder.filePath(QStringLiteral("plain-file"));
        writeFile(notAFolder, "x");
        // The data folder is a plain file, so neither file can be opened or created.
        Launcher launcher(Launcher::Files{QByteArray(), QByteArray()}, notAFolder);
        launcher.window->close();
        // The two load failures are reported one by one, while both save failures come together in
        // one message joined by a newline.
        QCOMPARE(launcher.errors.messages, (QStringList{QStringLiteral("Cannot open file dockrun.kjt."),
                                                        QStringLiteral("Cannot open file Dockrun.pmj."),
                                                        QStringLiteral("Cannot create file dockrun.kjt.\n"
                                                                       "Cannot create file Dockrun.pmj.")}));
    }

    // The box at exit waits for the user; the site list must be on disk by
    // then, whatever became of the slot file.
    void everyFileIsWrittenBeforeAFailureIsShown()
    {
        Launcher launcher(Launcher::Files{sampleSlots(), "a.org\r\n"});
        launcher.show();
        launcher.memo()->setPlainText(QStringLiteral("a.org\nnew.org"));
        makeSlotFileUnwritable(launcher);
        QByteArray sitesWhenShown;
        // whileShown runs while the error box would be waiting, so this reads the site file at
        // that moment.
        launcher.errors.whileShown = [&] { sitesWhenShown = readFile(launcher.siteFilePath()); };
        launcher.window->close();
        QCOMPARE(launcher.errors.messages, QStringList{QStringLiteral("Cannot create file dockrun.kjt.")});
        // The site file is already written by then, lines joined by CRLF with none after the last,
        // though the slot file failed.
        QCOMPARE(sitesWhenShown, QByteArray("a.org\r\nnew.org"));
    }

    void slotButtonsMinimiseThenLaunchWhatTheEditsHold()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        // Neither change is stored or saved; launching must still use these texts.
        launcher.edit("exe", 3)->setText(QStringLiteral("edited but not saved"));
        launcher.edit("path", 5)->setText(QStringLiteral("no such folder"));
        launcher.edit("path", 7)->clear();
        for (int k = 1; k <= 15; ++k) {
            // Each launch minimises the window, so it is restored before the next click.
            launcher.window->showNormal();
            QTest::mouseClick(launcher.button("B", k), Qt::LeftButton);
        }
        QList<LaunchRequest> expected;
        for (int k = 1; k <= 15; ++k) {
            expected << LaunchRequest::open(launcher.edit("exe", k)->text(), launcher.edit("path", k)->text());
        }
        QCOMPARE(launcher.shell.requests, expected);
        // Index 2 is slot 3 (0-based): the program comes from the edit, not the file.
        QCOMPARE(launcher.shell.requests[2].file, QStringLiteral("edited but not saved"));
        // A folder that does not exist is passed on as typed, not checked.
        QCOMPARE(launcher.shell.requests[4].folder, std::optional<QString>(QStringLiteral("no such folder")));
        // An empty folder is still handed on: the empty text, not none.
        QCOMPARE(launcher.shell.requests[6], LaunchRequest::open(QStringLiteral("prog-7"), QString()));
        QVERIFY(launcher.shell.requests[6].folder.has_value());
        // The fake shell saw the window minimised at each of the 15 launches.
        QCOMPARE(launcher.shell.minimisedAtLaunch, QList<bool>(15, true));
    }

    // Nothing to start: the click leads to the slot's row instead of
    // minimising the window and reporting an empty name.
    void anEmptySlotOpensConfigureAtItsCaption_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("program");
        QTest::newRow("slot 16, never set") << 16 << QString();
        // Three spaces count as empty once trimmed, just as a program never set does.
        QTest::newRow("slot 2, blanked") << 2 << QStringLiteral("   ");
    }
    void anEmptySlotOpensConfigureAtItsCaption()
    {
        QFETCH(int, slot);
        QFETCH(QString, program);
        Launcher launcher(sampleSlots());
        launcher.show();
        launcher.edit("exe", slot)->setText(program);
        QTest::mouseClick(launcher.button("B", slot), Qt::LeftButton);
        // An empty slot's click does not minimise, so the user stays in the window.
        QVERIFY(!launcher.window->isMinimized());
        QCOMPARE(launcher.shell.requests, QList<LaunchRequest>());
        QCOMPARE(launcher.errors.messages, QStringList());
        QCOMPARE(launcher.window->width(), WindowLayout::kExpandedWidth);
        QCOMPARE(launcher.window->tabber()->activePage(), Page::Configure);
        // QTRY because focus moves to the caption edit only after the page switch is processed.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(launcher.edit("name", slot)));
    }

    void functionKeysStartTheSlotsFromAnyWidget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("slot"); // 0: no slot starts
        // F1 to F8 start slots 1 to 8; with Shift they start slots 9 to 16.
        QTest::newRow("F1 on the window") << QString() << int(Qt::Key_F1) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("F8 in a program edit") << QStringLiteral("exe3") << int(Qt::Key_F8) << Qt::KeyboardModifiers() << 8;
        QTest::newRow("Shift+F1 in a caption edit")
            << QStringLiteral("name5") << int(Qt::Key_F1) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 9;
        QTest::newRow("Shift+F7 in the site list")
            << QStringLiteral("Memo1") << int(Qt::Key_F7) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 15;
        // Ctrl on a function key starts no slot; only no modifier or Shift map to slots.
        QTest::newRow("Ctrl+F2 is no slot's") << QString() << int(Qt::Key_F2) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
        QTest::newRow("F9 is no slot's") << QString() << int(Qt::Key_F9) << Qt::KeyboardModifiers() << 0;
        QTest::newRow("Shift+F10 away from the slots still opens the pages")
            << QStringLiteral("SP1") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
    }
    void functionKeysStartTheSlotsFromAnyWidget()
    {
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, slot);
        Launcher launcher(sampleSlots());
        launcher.show();
        // The site list is made once the window has painted.
        QTRY_VERIFY(launcher.window->findChild<QWidget*>(QStringLiteral("Memo1")));
        // An empty target means the window itself takes the key.
        QWidget* receiver = target.isEmpty() ? launcher.window.get() : launcher.child<QWidget>(target);
        receiver->setFocus();
        // Records slot 3's program to prove the key typed nothing into an edit. Skipped for the
        // site list, whose text is not compared.
        const QString before = target.startsWith(QLatin1String("Memo")) ? QString() : launcher.edit("exe", 3)->text();
        QTest::keyClick(receiver, Qt::Key(key), modifiers);
        // The expected request is built from the slot's edits after the key, as a launch reads
        // them.
        const QList<LaunchRequest> expected = slot ? QList<LaunchRequest>{LaunchRequest::open(
                                                         launcher.edit("exe", slot)->text(), launcher.edit("path", slot)->text())}
                                                   : QList<LaunchRequest>();
        QCOMPARE(launcher.shell.requests, expected);
        QCOMPARE(launcher.shell.minimisedAtLaunch, QList<bool>(expected.size(), true));
        if (key == Qt::Key_F10)
            QCOMPARE(launcher.window->width(), WindowLayout::kExpandedWidth);
        // The key went to no edit.
        if (!before.isEmpty())
            QCOMPARE(launcher.edit("exe", 3)->text(), before);
        // Holding the key down starts nothing more.
        QKeyEvent repeated(QEvent::KeyPress, key, modifiers, QString(), true);
        QApplication::sendEvent(receiver, &repeated);
        QCOMPARE(launcher.shell.requests, expected);
    }

    void hintsNameTheKeyAndWhatWillRun()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        auto hint = [](QWidget* button) {
            // A ToolTip help event at the button's centre makes the button build its hint on
            // demand; toolTip() then returns that text.
            QHelpEvent event(QEvent::ToolTip, button->rect().center(), button->mapToGlobal(button->rect().center()));
            QApplication::sendEvent(button, &event);
            // Hides the tooltip shown by the event so the next call starts without one.
            QToolTip::hideText();
            return button->toolTip();
        };
        QCOMPARE(hint(launcher.button("B", 3)), QStringLiteral("F3: runs prog-3 in /slot/3"));
        QCOMPARE(hint(launcher.button("B", 11)), QStringLiteral("Shift+F3: runs prog-11 in /slot/11"));
        // The hint reads the edit at the time it is asked for, so the new program shows at once
        // without a save.
        launcher.edit("exe", 11)->setText(QStringLiteral("xmessage -center \"hi there\""));
        QCOMPARE(hint(launcher.button("B", 11)),
                 QStringLiteral("Shift+F3: runs xmessage -center \"hi there\" in /slot/11"));
        QCOMPARE(hint(launcher.button("B", 16)), QStringLiteral("Shift+F8: an empty slot: click to fill it in on \"Configure\""));
        QCOMPARE(hint(launcher.button("SP", 5)), QStringLiteral("calc.exe here: runs calc.exe in no folder"));
        // Asking for hints starts nothing.
        QCOMPARE(launcher.shell.requests, QList<LaunchRequest>());
    }

    void slotButtonsShowTheirProgramsIconAfterTheFirstPaint()
    {
        // Slot 1's program is a name the icon theme is expected to know, while slot 2's is a name
        // it should not know.
        Launcher launcher(crLfLines({"", "utilities-terminal", "Terminal", "", "no-such-icon-anywhere", "None"}));
        QToolButton* terminal = launcher.button("B", 1);
        QToolButton* none = launcher.button("B", 2);
        // No icon before the first paint: the lookup is deferred until the window is shown.
        QVERIFY(terminal->icon().isNull());
        launcher.show();
        QTRY_VERIFY(!terminal->icon().isNull());
        QCOMPARE(terminal->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QCOMPARE(terminal->text(), QStringLiteral("Terminal"));
        // A program with no icon leaves its button text-only, which is why this waits until after
        // the deferred lookup.
        QTRY_COMPARE(none->toolButtonStyle(), Qt::ToolButtonTextOnly);
        QVERIFY(none->icon().isNull());

        // Looked up again when the program changes, and dropped when it names none.
        launcher.edit("exe", 2)->setText(QStringLiteral("accessories-calculator"));
        // The lookup reruns on editingFinished, which is emitted here because setText does not
        // emit it.
        emit launcher.edit("exe", 2)->editingFinished();
        QVERIFY(!none->icon().isNull());
        launcher.edit("exe", 1)->clear();
        emit launcher.edit("exe", 1)->editingFinished();
        // Clearing the program drops the icon and returns the button to text only.
        QVERIFY(terminal->icon().isNull());
        QCOMPARE(terminal->toolButtonStyle(), Qt::ToolButtonTextOnly);
    }

    void dropsOnASlotDoWhatADockDoes_data()
    {
        QTest::addColumn<QString>("target");
        // <T> is replaced with the test's temporary folder before use.
        QTest::addColumn<QString>("dropped"); // <T>: the test's folder
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("after"); // caption, program, folder; empty: refused, unchanged
        QTest::addColumn<bool>("opensWithTheSlot");
        QTest::newRow("an executable on an empty button fills it")
            << "B16" << "<T>/bin/my tool" << 16 << QStringList{"my tool", "<T>/bin/my tool", "<T>/bin"} << false;
        QTest::newRow("a document on a filled button opens with its program")
            << "B4" << "<T>/notes.txt" << 4 << QStringList{"Caption 4", "prog-4", "/slot/4"} << true;
        QTest::newRow("a desktop entry on the caption box sets the caption alone")
            << "name4" << "<T>/viewer.desktop" << 4 << QStringList{"Picture Viewer W", "prog-4", "/slot/4"} << false;
        QTest::newRow("a document on the program box keeps the caption")
            << "exe4" << "<T>/notes.txt" << 4 << QStringList{"Caption 4", "<T>/notes.txt", "/slot/4"} << false;
        QTest::newRow("a folder on the folder box sets the folder alone")
            << "path4" << "<T>/bin" << 4 << QStringList{"Caption 4", "prog-4", "<T>/bin"} << false;
        QTest::newRow("an address on the folder box is refused")
            << "path4" << "https://example.org/a?b=c" << 4 << QStringList() << false;
        // Slot 15's program is made a document at the top of the test, so its button refuses to
        // open another file with it.
        QTest::newRow("a file on a document's button is refused") << "B15" << "<T>/notes.txt" << 15 << QStringList()
                                                                  << false;
    }
    void dropsOnASlotDoWhatADockDoes()
    {
        QFETCH(QString, target);
        QFETCH(QString, dropped);
        QFETCH(int, slot);
        QFETCH(QStringList, after);
        QFETCH(bool, opensWithTheSlot);
        QByteArray slotFile = sampleSlots();
        slotFile.replace("prog-15", "report.pdf");
        Launcher launcher(slotFile);
        const QString t = launcher.temporary.path();
        QDir(t).mkdir(QStringLiteral("bin"));
        writeFile(t + QStringLiteral("/bin/my tool"), "#!/bin/sh\n");
        // Owner read and execute permission make "my tool" an executable for the first row.
        QFile::setPermissions(t + QStringLiteral("/bin/my tool"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        writeFile(t + QStringLiteral("/viewer.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Picture Viewer With A Long Name\nExec=true\n");
        writeFile(t + QStringLiteral("/notes.txt"), "text");
        launcher.show();
        auto resolve = [&](QString text) { return text.replace(QStringLiteral("<T>"), t); };
        // Local names become file URLs, while the address stays as given.
        const QUrl url = dropped.startsWith(QLatin1String("<T>")) ? QUrl::fromLocalFile(resolve(dropped)) : QUrl(dropped);
        QWidget* widget = launcher.child<QWidget>(target);
        const QStringList before{launcher.edit("name", slot)->text(), launcher.edit("exe", slot)->text(),
                                 launcher.edit("path", slot)->text()};

        QMimeData text;
        text.setText(QStringLiteral("just text"));
        QDragEnterEvent textEnter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &textEnter);
        // Plain text is refused by the slot buttons but accepted by the edits.
        QCOMPARE(textEnter.isAccepted(), !target.startsWith(u'B'));

        QMimeData uris;
        uris.setUrls({url});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &uris, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        // The enter is accepted exactly when the row expects a change, so a refused drop is never
        // sent.
        QCOMPARE(enter.isAccepted(), !after.isEmpty());
        if (enter.isAccepted()) {
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &uris, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &drop);
            QVERIFY(drop.isAccepted());
        }

        // For a refused drop the slot must be unchanged, so the expected values are the ones
        // recorded before.
        const QStringList expected = after.isEmpty() ? before : QStringList{after[0], resolve(after[1]), resolve(after[2])};
        QCOMPARE((QStringList{launcher.edit("name", slot)->text(), launcher.edit("exe", slot)->text(),
                              launcher.edit("path", slot)->text()}),
                 expected);
        // The button caption follows the caption edit after a drop, with no key release needed.
        QCOMPARE(launcher.button("B", slot)->text(), expected[0]);
        // The neighbouring slot 5 is untouched in every row.
        QCOMPARE(launcher.edit("exe", 5)->text(), QStringLiteral("prog-5"));
        const QList<LaunchRequest> opened{LaunchRequest::openWith(QStringLiteral("prog-4"), QStringLiteral("/slot/4"), {url})};
        QCOMPARE(launcher.shell.requests, opensWithTheSlot ? opened : QList<LaunchRequest>());
        // The panel itself takes no drops, so only the buttons and edits handle them.
        QVERIFY(!launcher.child<QWidget>(QStringLiteral("Panel1"))->acceptDrops());
    }

    // A drop, a clear from the menu, a drag of one button onto another and
    // Alt+Down on a row: each one step that Ctrl+Z takes back and Ctrl+Y
    // makes again, and what is saved at the end keeps the moved slots' bytes.
    void slotChangesAreUndoneAndRedoneStepByStep()
    {
        QByteArray slotFile = sampleSlots();
        // Slot 2's caption holds a Windows-1252 byte that is not valid UTF-8. The slot-14 line
        // checked at the end must still hold that byte after moves and undo.
        slotFile.replace("Caption 2", "Caf\xe9 2"); // Windows-1252: must move as the bytes it is
        Launcher launcher(slotFile);
        launcher.show();
        // Snapshots all slots as caption|program|folder, so any step that touches another slot
        // shows up.
        const auto state = [&] {
            QStringList all;
            for (int k = 1; k <= SlotStore::kSlots; ++k)
                all << launcher.edit("name", k)->text() + '|' + launcher.edit("exe", k)->text() + '|'
                        + launcher.edit("path", k)->text();
            return all;
        };
        QList<QStringList> states{state()};

        // As a drag does: the drop follows an enter that was accepted.
        const auto dropOn = [](QWidget* widget, QMimeData* data, Qt::DropAction action) {
            QDragEnterEvent enter(QPoint(5, 5), action, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &enter);
            QDropEvent drop(QPointF(5, 5), action, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &drop);
            return enter.isAccepted() && drop.isAccepted();
        };
        QMimeData uris;
        uris.setUrls({QUrl(QStringLiteral("https://example.org/x"))});
        // An address dropped on empty slot 16 becomes its program.
        QVERIFY(dropOn(launcher.button("B", 16), &uris, Qt::CopyAction));
        states << state();
        QCOMPARE(launcher.edit("exe", 16)->text(), QStringLiteral("https://example.org/x"));

        // menuFor hands over a new menu, which the unique_ptr deletes at the end of the scope.
        std::unique_ptr<QMenu> menu(launcher.window->slotCommands().menu().menuFor(5, launcher.window.get()));
        menu->findChild<QAction*>(QStringLiteral("clear"))->trigger();
        states << state();
        QCOMPARE(launcher.edit("name", 5)->text(), QString());

        std::unique_ptr<QMimeData> dragged(SlotDragMove::mimeDataFor(2));
        // Slot 2 moves to 14, so slots 3 to 14 shift up one; that is why button 2 now shows
        // "Caption 3".
        QVERIFY(dropOn(launcher.button("B", 14), dragged.get(), Qt::MoveAction));
        // The line that showed where the slot would land is hidden once the drop ends.
        QVERIFY(launcher.child<QWidget>(QStringLiteral("slotDropIndicator"))->isHidden());
        states << state();
        QCOMPARE(launcher.button("B", 14)->text(), QString::fromLatin1("Caf\xe9 2"));
        QCOMPARE(launcher.button("B", 2)->text(), QStringLiteral("Caption 3"));

        launcher.expand();
        launcher.edit("exe", 1)->setFocus();
        // Alt+Down on slot 1's program edit swaps it below; the focus goes with the moved row to
        // slot 2.
        QTest::keyClick(launcher.edit("exe", 1), Qt::Key_Down, Qt::AltModifier);
        states << state();
        QCOMPARE(launcher.edit("exe", 2)->text(), QStringLiteral("prog-1"));
        QCOMPARE(QApplication::focusWidget(), launcher.edit("exe", 2));

        // states holds the start and one state after each of the four steps, so undo walks from
        // index 3 back to 0.
        for (int step = states.size() - 2; step >= 0; --step) {
            QTest::keyClick(launcher.window.get(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(state(), states[step]);
        }
        for (int step = 1; step < states.size(); ++step) {
            // Odd steps redo with Ctrl+Y and even ones with Ctrl+Shift+Z, so both keys are
            // covered.
            QTest::keyClick(launcher.window.get(), step % 2 ? Qt::Key_Y : Qt::Key_Z,
                            step % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(state(), states[step]);
        }
        launcher.window->close();
        // Splitting on '\n' leaves each '\r' at the line's end.
        const QList<QByteArray> lines = readFile(launcher.slotFilePath()).split('\n');
        // Index 3·13+2 = 41 is slot 14's caption. After redo it holds the moved caption with the
        // \xe9 byte intact.
        QCOMPARE(lines.value(3 * 13 + 2), QByteArray("Caf\xe9 2\r"));
    }

    void aMenuOffersWhatTheSlotAllows()
    {
        QByteArray slotFile = sampleSlots();
        Launcher launcher(slotFile);
        launcher.show();
        // The icon theme is looked up once the window has painted.
        QTRY_VERIFY(launcher.window->findChild<QWidget*>(QStringLiteral("Memo1")));
        const SlotMenu& slotMenu = launcher.window->slotCommands().menu();
        // Lists the names of the enabled actions. Any action without an "&" mnemonic or without an
        // icon is added as a failure entry, so the comparison shows it.
        const auto enabled = [&](int slot) {
            std::unique_ptr<QMenu> menu(slotMenu.menuFor(slot, launcher.window.get()));
            QStringList names;
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator() && action->isEnabled())
                    names << action->objectName();
                if (!action->isSeparator() && (!action->text().contains(u'&') || action->icon().isNull()))
                    names << QStringLiteral("no mnemonic or icon: ") + action->text();
            }
            return names;
        };
        // A filled first slot cannot move up.
        QCOMPARE(enabled(1), (QStringList{"start", "edit", "openFolder", "moveDown", "clear"}));
        // Empty slot 16 has nothing to start or clear, and it cannot move down past the last slot.
        QCOMPARE(enabled(16), (QStringList{"edit", "moveUp"}));
        launcher.edit("path", 3)->clear();
        // Without a folder there is nothing to open, though the slot still starts.
        QCOMPARE(enabled(3), (QStringList{"start", "edit", "moveUp", "moveDown", "clear"}));

        std::unique_ptr<QMenu> menu(slotMenu.menuFor(7, launcher.window.get()));
        menu->findChild<QAction*>(QStringLiteral("openFolder"))->trigger();
        menu->findChild<QAction*>(QStringLiteral("start"))->trigger();
        QCOMPARE(launcher.shell.requests,
                 (QList<LaunchRequest>{LaunchRequest::open(QStringLiteral("/slot/7"), std::nullopt),
                                       LaunchRequest::open(QStringLiteral("prog-7"), QStringLiteral("/slot/7"))}));
        menu->findChild<QAction*>(QStringLiteral("edit"))->trigger();
        QCOMPARE(launcher.window->tabber()->activePage(), Page::Configure);
        QCOMPARE(QApplication::focusWidget(), launcher.edit("name", 7));

        // Shift+F10 and the Menu key in a row, and a right-click on a button,
        // open that slot's menu; a right-click in a box, the box's own.
        const auto popupOpens = [&](auto open) {
            open();
            for (int wait = 0; wait < 100 && !QApplication::activePopupWidget(); ++wait)
                QTest::qWait(10);
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup)
                return false;
            const bool isSlotMenu = popup->objectName() == QLatin1String("slotMenu");
            popup->close();
            return isSlotMenu;
        };
        // Shift+F10 in a row's edit opens that slot's menu instead of changing pages, so Configure
        // stays active.
        QVERIFY(popupOpens([&] { QTest::keyClick(launcher.edit("name", 7), Qt::Key_F10, Qt::ShiftModifier); }));
        QCOMPARE(launcher.window->tabber()->activePage(), Page::Configure);
        QVERIFY(popupOpens([&] {
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5), launcher.edit("exe", 7)->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(launcher.edit("exe", 7), &menuKey);
        }));
        // A mouse right-click in an edit opens the edit's own menu, not the slot menu.
        QVERIFY(!popupOpens([&] {
            QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), launcher.edit("exe", 7)->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(launcher.edit("exe", 7), &rightClick);
        }));
        QVERIFY(popupOpens([&] {
            QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), launcher.button("B", 2)->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(launcher.button("B", 2), &rightClick);
        }));
        // Shift+F10 on a focused button opens that button's menu.
        launcher.button("B", 5)->setFocus();
        QTest::keyClick(launcher.button("B", 5), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("slotMenu"));
        // A menu opened from a focused button is parented to that button.
        QCOMPARE(QApplication::activePopupWidget()->parentWidget(), launcher.button("B", 5));
        QApplication::activePopupWidget()->close();
    }

    // While a button is dragged over another, a line shows where it lands:
    // above the target when moving up, below it when moving down.
    void aDraggedSlotShowsWhereItWillLand()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        auto* indicator = launcher.child<QWidget>(QStringLiteral("slotDropIndicator"));
        // Only a drag enter is sent, never a drop, so no slot changes here.
        const auto dragOver = [&](int from, int over) {
            std::unique_ptr<QMimeData> dragged(SlotDragMove::mimeDataFor(from));
            QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(launcher.button("B", over), &enter);
            return enter.isAccepted();
        };
        QVERIFY(dragOver(2, 9));
        QVERIFY(indicator->isVisible());
        // Moving slot 2 down onto 9 puts the line below button 9's centre.
        QVERIFY(indicator->geometry().center().y() > launcher.button("B", 9)->geometry().center().y());
        QVERIFY(dragOver(12, 9));
        // Moving slot 12 up onto 9 puts it above.
        QVERIFY(indicator->geometry().center().y() < launcher.button("B", 9)->geometry().center().y());
        QVERIFY(dragOver(9, 9));
        // A slot dragged over its own button shows no line.
        QVERIFY(indicator->isHidden());
        QCOMPARE(launcher.edit("exe", 9)->text(), QStringLiteral("prog-9"));
    }

    // Saved as you go: what is typed reaches the files while the launcher
    // runs, about a second after the typing stops.
    void changesReachTheFilesWhileRunning()
    {
        Launcher launcher(Launcher::Files{sampleSlots(), "first.example\r\n"});
        launcher.show();
        const QByteArray slotsBefore = readFile(launcher.slotFilePath());
        launcher.expand();
        launcher.edit("exe", 16)->setFocus();
        QTest::keyClicks(launcher.edit("exe", 16), QStringLiteral("typed"));
        launcher.memo()->moveCursor(QTextCursor::End);
        launcher.memo()->insertPlainText(QStringLiteral("second.example"));
        // The 5 s timeout leaves room for the roughly one-second save delay. The site file has
        // CRLF between lines and none after the last.
        QTRY_COMPARE_WITH_TIMEOUT(readFile(launcher.siteFilePath()), QByteArray("first.example\r\nsecond.example"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(readFile(launcher.slotFilePath()) != slotsBefore, 5000);
        // Slot 16's program line, the one before its empty caption and the file's end.
        QCOMPARE(readFile(launcher.slotFilePath()), slotsBefore.chopped(4) + "typed\r\n\r\n");
        // Saving while running keeps the window open and reports nothing.
        QVERIFY(launcher.window->isVisible());
        QCOMPARE(launcher.errors.messages, QStringList());
    }

    void aFileThatCannotBeSavedWhileRunningIsReportedOnce()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        makeSlotFileUnwritable(launcher);
        launcher.expand();
        for (const char* typed : {"a", "b"}) {
            QTest::keyClicks(launcher.edit("exe", 16), QString::fromLatin1(typed));
            // 1.5 s after each typed letter is past the save delay, so two saves are attempted and
            // both fail.
            QTest::qWait(1500);
        }
        // Two failed saves still give only one message.
        QCOMPARE(launcher.errors.messages, QStringList{QStringLiteral("Cannot create file dockrun.kjt.")});
    }

    void addressesAndTextDroppedOnTheSiteListBecomeLines()
    {
        Launcher launcher(Launcher::Files{sampleSlots(), "a.org\r\n"});
        launcher.show();
        launcher.expand();
        launcher.clickTab("Web Sites");
        auto* list = launcher.memo();
        // As a drag does: the drop follows an enter that was accepted.
        auto dropOn = [&](QMimeData& data) {
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            // Drops on the site list are sent to its viewport, the widget that receives them.
            QApplication::sendEvent(list->viewport(), &enter);
            if (!enter.isAccepted())
                return false;
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &drop);
            return drop.isAccepted();
        };
        QMimeData uris;
        // The space in the first address is written percent-encoded as %20 in the list.
        uris.setUrls({QUrl(QStringLiteral("https://www.example.org/a b")), QUrl(QStringLiteral("ftp://files.example"))});
        QVERIFY(dropOn(uris));
        QMimeData text;
        // Dropped text is trimmed and its blank lines are dropped, adding just "news.example.com".
        text.setText(QStringLiteral("  news.example.com \n\n"));
        QVERIFY(dropOn(text));
        QMimeData nothing;
        nothing.setText(QStringLiteral("  "));
        // Text of only spaces is refused at drag enter, so no drop is sent.
        QVERIFY(!dropOn(nothing));
        QCOMPARE(list->toPlainText(), QStringLiteral("a.org\nhttps://www.example.org/a%20b\nftp://files.example\nnews.example.com"));
    }

    void presetButtonsLaunchTheirToolWithNoFolder()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        QList<LaunchRequest> expected;
        for (int k = 1; k <= 8; ++k) {
            launcher.window->showNormal();
            QTest::mouseClick(launcher.button("SP", k), Qt::LeftButton);
            // Presets pass std::nullopt as the folder, where slots pass their edit's text even
            // when empty.
            expected << LaunchRequest::open(QString::fromLatin1(WindowLayout::kPresets[k - 1].file), std::nullopt);
        }
        QCOMPARE(launcher.shell.requests, expected);
        QCOMPARE(launcher.shell.requests[0].file, QStringLiteral("notepad.exe"));
        QCOMPARE(launcher.shell.minimisedAtLaunch, QList<bool>(8, true));
        // A preset caption may span two lines.
        QCOMPARE(launcher.button("SP", 2)->text(), QStringLiteral("Windows\nExplorer"));
    }

    void theColumnsKeepTheirPlacesAndEveryRowFits()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        for (bool expanded : {false, true}) {
            if (expanded)
                launcher.expand();
            const int width = launcher.window->width();
            // Panel2 ends at the window's right edge and Panel1 starts at its left, whether
            // collapsed or expanded.
            QCOMPARE(launcher.child<QWidget>(QStringLiteral("Panel2"))->geometry().right(), width - 1);
            QCOMPARE(launcher.child<QWidget>(QStringLiteral("Panel1"))->geometry().left(), 0);
        }
        launcher.clickTab("Configure");
        const QWidget* page = launcher.window->tabber()->page(Page::Configure);
        for (int k = 1; k <= 16; ++k) {
            for (const char* prefix : {"name", "exe", "path"})
                QVERIFY2(page->rect().contains(launcher.edit(prefix, k)->geometry()), prefix);
        }
        QVERIFY(launcher.child<QWidget>(QStringLiteral("Panel1"))->rect().contains(launcher.button("B", 16)->geometry()));
        QVERIFY(launcher.child<QWidget>(QStringLiteral("Panel2"))->rect().contains(launcher.button("SP", 8)->geometry()));
    }

    // A control whose family is missing asks for the installed substitute
    // straight away, and gets the face Qt would have found for the family.
    void aMissingFamilyIsAskedForByItsInstalledSubstitute()
    {
        Launcher launcher(sampleSlots());
        const QStringList families = QFontDatabase::families();
        const QList<QWidget*> controls{launcher.button("B", 1), launcher.button("SP", 1), launcher.edit("exe", 1),
                                       launcher.tabs()};
        for (const QWidget* control : controls) {
            QFont asLaidOut = control->font();
            asLaidOut.setFamily(QStringLiteral("Arial Black"));
            // Each control's family is one that is installed, after the substitution set in
            // initTestCase.
            QVERIFY2(families.contains(control->font().family()), qPrintable(control->font().family()));
            // The resolved family and weight equal what Qt resolves for an "Arial Black" request,
            // so substituting early changes nothing visible.
            QCOMPARE(QFontInfo(control->font()).family(), QFontInfo(asLaidOut).family());
            QCOMPARE(QFontInfo(control->font()).weight(), QFontInfo(asLaidOut).weight());
        }
    }

    // A later start over the same folder, as it reaches the running window:
    // through the hand-over socket, from another thread standing in for the
    // other process.
    void aLaterStartRestoresExpandsAndRaisesTheWindowAndWritesNothing()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        TMainFrm* window = launcher.window.get();
        window->showMinimized();
        InstanceServer server;
        const QString name = QDir(launcher.temporary.path()).filePath(QStringLiteral("socket"));
        // The socket lives in the launcher's temporary folder, so parallel runs do not share it.
        QCOMPARE(server.listen(name), Result<void>::success());
        connect(&server, &InstanceServer::summoned, window,
                [window](const QByteArray& token) { bringToFront(*window, token); });
        const QByteArray slotsBefore = readFile(launcher.slotFilePath());

        // Atomic because the helper thread writes these while the main thread reads them.
        std::atomic<bool> answered = false;
        std::atomic<bool> finished = false;
        std::thread later([&] {
            // Waits up to 5000 ms for the running window's server to answer the token.
            answered = HandOver::send(name, "token", 5000).succeeded();
            finished = true;
        });
        // QTRY_VERIFY keeps the main event loop running so the server can accept and reply.
        // Joining at once would block the thread whose loop the server needs.
        QTRY_VERIFY(finished);
        later.join();
        QVERIFY(answered);
        QVERIFY(!window->isMinimized());
        // Summoning brings the window back at the expanded size.
        QCOMPARE(window->size(), QSize(WindowLayout::kExpandedWidth, WindowLayout::kClientHeight));
        QCOMPARE(window->windowTitle(), QStringLiteral("Dockrunner"));
        QTRY_VERIFY(window->isActiveWindow());
        // A later start only brings the window forward; it saves nothing.
        QCOMPARE(readFile(launcher.slotFilePath()), slotsBefore);
        QCOMPARE(launcher.errors.messages, QStringList());
    }
};

QTEST_MAIN(TMainFrmTest)
#include "TMainFrmTest.moc"
