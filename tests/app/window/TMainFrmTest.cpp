#include "BringToFront.h"
#include "HandOver.h"
#include "InstanceServer.h"
#include "Launcher.h"
#include "WindowLayout.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QToolTip>

#include <atomic>
#include <thread>

// Qt Test finds this through the argument's namespace.
char* toString(const LaunchRequest& request)
{
    return QTest::toString(describe(request));
}

char* toString(Page page)
{
    return qstrdup(WindowLayout::pageCaption(page));
}

namespace {

QRect screenArea(const QWidget* window)
{
    return window->screen()->geometry();
}

bool isCollapsedAndCentred(const QWidget* window)
{
    const QRect screen = screenArea(window);
    const QRect frame = window->frameGeometry();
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
        QCOMPARE(window->tabber()->activePage(), Page::Main);
        QStringList captions;
        for (int i = 0; i < launcher.tabs()->count(); ++i)
            captions << launcher.tabs()->caption(i);
        QCOMPARE(captions, QStringList({"Main", "Configure", "Help", "Web Sites", "Close up", "Exit"}));
        QCOMPARE(launcher.button("B", 1)->text(), QStringLiteral("Caption 1"));
        QCOMPARE(launcher.button("B", 15)->text(), QStringLiteral("Caption 15"));
        QCOMPARE(launcher.edit("path", 2)->text(), QStringLiteral("/slot/2"));
        QCOMPARE(launcher.edit("exe", 15)->text(), QStringLiteral("prog-15"));
        QCOMPARE(launcher.errors.messages, QStringList());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->objectName(), QStringLiteral("MainFrm"));
    }

    void f10ExpandsFromAnyWidget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("window") << QString() << Qt::KeyboardModifiers();
        QTest::newRow("caption edit, Shift") << QStringLiteral("name1") << Qt::KeyboardModifiers(Qt::ShiftModifier);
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
        window->move(window->x(), 40);
        QWidget* receiver = target.isEmpty() ? window
            : target == QLatin1String("tabs") ? launcher.tabs()
                                               : launcher.child<QWidget>(target);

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
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    void closeUpByMouseCollapsesOntoMain()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        launcher.expand();
        launcher.clickTab("Configure");
        QCOMPARE(launcher.window->tabber()->activePage(), Page::Configure);
        launcher.window->move(5, 5);
        launcher.clickTab("Close up");
        QVERIFY(isCollapsedAndCentred(launcher.window.get()));
        QCOMPARE(launcher.window->tabber()->activePage(), Page::Main);
        QVERIFY(launcher.window->isVisible());
        launcher.expand();
        QCOMPARE(launcher.window->tabber()->activePage(), Page::Main);
    }

    void clicksOnTheActiveTabAreReportedToo()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        launcher.expand();
        QSignalSpy clicks(launcher.window->tabber(), &TabbedNotebook::clicked);
        launcher.clickTab("Main");
        launcher.clickTab("Main");
        launcher.clickTab("Help");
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
        QTest::newRow("left from Main wraps to Exit") << Page::Main << int(Qt::Key_Left) << Page::Exit << true << false;
        QTest::newRow("up from Main wraps to Exit") << Page::Main << int(Qt::Key_Up) << Page::Exit << true << false;
        QTest::newRow("right from Web Sites collapses")
            << Page::WebSites << int(Qt::Key_Right) << Page::Main << false << true;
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
        QCOMPARE(readFile(launcher.slotFilePath()), sampleSlots().chopped(4) + "kate\r\n\r\n");

        // Saved once: a later end of the window does not write again.
        writeFile(launcher.slotFilePath(), "changed since");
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
        QCOMPARE(launcher.edit("name", 1)->text(), QStringLiteral("Caf\u00e9 \u20ac and more than sixteen"));
        QCOMPARE(launcher.button("B", 1)->text(), QStringLiteral("Caf\u00e9 \u20ac and more than sixteen"));
        QCOMPARE(launcher.edit("exe", 2)->text(), QStringLiteral("\u00e9t\u00e9"));
        launcher.window->close();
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

        QTest::keyClicks(name1, QStringLiteral("x"));
        QCOMPARE(name1->text(), twenty);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(name1, Qt::Key_Backspace);
        QTest::keyClicks(name1, QStringLiteral("x"));
        QCOMPARE(name1->text(), twenty.left(16));
        QTest::keyClick(name1, Qt::Key_Backspace);
        QTest::keyClicks(name1, QStringLiteral("abc"));
        QCOMPARE(name1->text(), twenty.left(15) + QStringLiteral("a"));

        QLineEdit* name2 = launcher.edit("name", 2);
        QTest::keyClicks(name2, QStringLiteral("Seventeen letters"));
        QCOMPARE(name2->text(), QStringLiteral("Seventeen letter"));
    }

    void aButtonCaptionFollowsItsEditOnKeyRelease()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        QLineEdit* name3 = launcher.edit("name", 3);
        name3->setText(QStringLiteral("Pasted"));
        QCOMPARE(launcher.button("B", 3)->text(), QStringLiteral("Caption 3"));
        QTest::keyClick(name3, Qt::Key_End);
        QCOMPARE(launcher.button("B", 3)->text(), QStringLiteral("Pasted"));
        QTest::keyClicks(name3, QStringLiteral("!"));
        QCOMPARE(launcher.button("B", 3)->text(), QStringLiteral("Pasted!"));
        QCOMPARE(launcher.button("B", 4)->text(), QStringLiteral("Caption 4"));
    }

    void aMissingSlotFileIsReportedAndCreatedWithSeventyEightLines()
    {
        Launcher launcher{QByteArray()};
        QCOMPARE(launcher.errors.messages, QStringList{QStringLiteral("Cannot open file dockrun.kjt.")});
        QCOMPARE(launcher.edit("exe", 1)->text(), QString());
        QCOMPARE(launcher.button("B", 1)->text(), QString());
        launcher.show();
        QTest::keyClicks(launcher.edit("path", 2), QStringLiteral("/usr/bin"));
        QTest::keyClicks(launcher.edit("name", 16), QStringLiteral("Last"));
        launcher.window->close();
        QList<QByteArray> expected(78);
        expected[3] = "/usr/bin";
        expected[47] = "Last";
        QCOMPARE(readFile(launcher.slotFilePath()), crLfLines(expected));
        QCOMPARE(launcher.errors.messages.size(), 1);
    }

    void aSlotFileThatCouldNotBeReadIsLeftAlone()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("dockrun.kjt"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("dockrun.kjt")));
        Launcher launcher(QByteArray(), folder.path());
        QCOMPARE(launcher.errors.messages, QStringList{QStringLiteral("Cannot open file dockrun.kjt.")});
        QVERIFY(QDir(folder.path()).rmdir(QStringLiteral("dockrun.kjt")));
        writeFile(path, "the user's slots");
        launcher.window->close();
        QCOMPARE(readFile(path), QByteArray("the user's slots"));
        QCOMPARE(launcher.errors.messages.size(), 2);
        QVERIFY(launcher.errors.messages[1].startsWith(QStringLiteral("dockrun.kjt was not saved")));
    }

    // Each data file is loaded and saved on its own, each failure reported.
    void aSaveThatFailsIsReported()
    {
        QTemporaryDir folder;
        const QString notAFolder = folder.filePath(QStringLiteral("plain-file"));
        writeFile(notAFolder, "x");
        Launcher launcher(Launcher::Files{QByteArray(), QByteArray()}, notAFolder);
        launcher.window->close();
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
        launcher.errors.whileShown = [&] { sitesWhenShown = readFile(launcher.siteFilePath()); };
        launcher.window->close();
        QCOMPARE(launcher.errors.messages, QStringList{QStringLiteral("Cannot create file dockrun.kjt.")});
        QCOMPARE(sitesWhenShown, QByteArray("a.org\r\nnew.org"));
    }

    void slotButtonsMinimiseThenLaunchWhatTheEditsHold()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        launcher.edit("exe", 3)->setText(QStringLiteral("edited but not saved"));
        launcher.edit("path", 5)->setText(QStringLiteral("no such folder"));
        launcher.edit("path", 7)->clear();
        for (int k = 1; k <= 15; ++k) {
            launcher.window->showNormal();
            QTest::mouseClick(launcher.button("B", k), Qt::LeftButton);
        }
        QList<LaunchRequest> expected;
        for (int k = 1; k <= 15; ++k) {
            expected << LaunchRequest::open(launcher.edit("exe", k)->text(), launcher.edit("path", k)->text());
        }
        QCOMPARE(launcher.shell.requests, expected);
        QCOMPARE(launcher.shell.requests[2].file, QStringLiteral("edited but not saved"));
        QCOMPARE(launcher.shell.requests[4].folder, std::optional<QString>(QStringLiteral("no such folder")));
        // An empty folder is still handed on: the empty text, not none.
        QCOMPARE(launcher.shell.requests[6], LaunchRequest::open(QStringLiteral("prog-7"), QString()));
        QVERIFY(launcher.shell.requests[6].folder.has_value());
        QCOMPARE(launcher.shell.minimisedAtLaunch, QList<bool>(15, true));
    }

    // Nothing to start: the click leads to the slot's row instead of
    // minimising the window and reporting an empty name.
    void anEmptySlotOpensConfigureAtItsCaption_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("program");
        QTest::newRow("slot 16, never set") << 16 << QString();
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
        QVERIFY(!launcher.window->isMinimized());
        QCOMPARE(launcher.shell.requests, QList<LaunchRequest>());
        QCOMPARE(launcher.errors.messages, QStringList());
        QCOMPARE(launcher.window->width(), WindowLayout::kExpandedWidth);
        QCOMPARE(launcher.window->tabber()->activePage(), Page::Configure);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(launcher.edit("name", slot)));
    }

    void functionKeysStartTheSlotsFromAnyWidget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("slot"); // 0: no slot starts
        QTest::newRow("F1 on the window") << QString() << int(Qt::Key_F1) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("F8 in a program edit") << QStringLiteral("exe3") << int(Qt::Key_F8) << Qt::KeyboardModifiers() << 8;
        QTest::newRow("Shift+F1 in a caption edit")
            << QStringLiteral("name5") << int(Qt::Key_F1) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 9;
        QTest::newRow("Shift+F7 in the site list")
            << QStringLiteral("Memo1") << int(Qt::Key_F7) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 15;
        QTest::newRow("Ctrl+F2 is no slot's") << QString() << int(Qt::Key_F2) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
        QTest::newRow("F9 is no slot's") << QString() << int(Qt::Key_F9) << Qt::KeyboardModifiers() << 0;
        QTest::newRow("Shift+F10 still opens the pages")
            << QStringLiteral("exe1") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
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
        QWidget* receiver = target.isEmpty() ? launcher.window.get() : launcher.child<QWidget>(target);
        const QString before = target.startsWith(QLatin1String("Memo")) ? QString() : launcher.edit("exe", 3)->text();
        QTest::keyClick(receiver, Qt::Key(key), modifiers);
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
            QHelpEvent event(QEvent::ToolTip, button->rect().center(), button->mapToGlobal(button->rect().center()));
            QApplication::sendEvent(button, &event);
            QToolTip::hideText();
            return button->toolTip();
        };
        QCOMPARE(hint(launcher.button("B", 3)), QStringLiteral("F3: runs prog-3 in /slot/3"));
        QCOMPARE(hint(launcher.button("B", 11)), QStringLiteral("Shift+F3: runs prog-11 in /slot/11"));
        launcher.edit("exe", 11)->setText(QStringLiteral("xmessage -center \"hi there\""));
        QCOMPARE(hint(launcher.button("B", 11)),
                 QStringLiteral("Shift+F3: runs xmessage -center \"hi there\" in /slot/11"));
        QCOMPARE(hint(launcher.button("B", 16)), QStringLiteral("Shift+F8: an empty slot: click to fill it in on \"Configure\""));
        QCOMPARE(hint(launcher.button("SP", 5)), QStringLiteral("calc.exe here: runs calc.exe in no folder"));
        QCOMPARE(launcher.shell.requests, QList<LaunchRequest>());
    }

    void slotButtonsShowTheirProgramsIconAfterTheFirstPaint()
    {
        Launcher launcher(crLfLines({"", "utilities-terminal", "Terminal", "", "no-such-icon-anywhere", "None"}));
        QToolButton* terminal = launcher.button("B", 1);
        QToolButton* none = launcher.button("B", 2);
        QVERIFY(terminal->icon().isNull());
        launcher.show();
        QTRY_VERIFY(!terminal->icon().isNull());
        QCOMPARE(terminal->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QCOMPARE(terminal->text(), QStringLiteral("Terminal"));
        QTRY_COMPARE(none->toolButtonStyle(), Qt::ToolButtonTextOnly);
        QVERIFY(none->icon().isNull());

        // Looked up again when the program changes, and dropped when it names none.
        launcher.edit("exe", 2)->setText(QStringLiteral("accessories-calculator"));
        emit launcher.edit("exe", 2)->editingFinished();
        QVERIFY(!none->icon().isNull());
        launcher.edit("exe", 1)->clear();
        emit launcher.edit("exe", 1)->editingFinished();
        QVERIFY(terminal->icon().isNull());
        QCOMPARE(terminal->toolButtonStyle(), Qt::ToolButtonTextOnly);
    }

    void droppingOnASlotFillsIt_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("dropped"); // <T>: the test's folder
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("folder");
        QTest::newRow("an executable on the button")
            << "B4" << "<T>/bin/my tool" << "my tool" << "<T>/bin/my tool" << "<T>/bin";
        QTest::newRow("a desktop entry on the caption box")
            << "name4" << "<T>/viewer.desktop" << "Picture Viewer W" << "<T>/viewer.desktop" << "";
        QTest::newRow("a document on the program box") << "exe4" << "<T>/notes.txt" << "notes.txt" << "<T>/notes.txt" << "";
        QTest::newRow("an address on the folder box")
            << "path4" << "https://example.org/a?b=c" << "example.org" << "https://example.org/a?b=c" << "";
    }
    void droppingOnASlotFillsIt()
    {
        QFETCH(QString, target);
        QFETCH(QString, dropped);
        QFETCH(QString, caption);
        QFETCH(QString, program);
        QFETCH(QString, folder);
        Launcher launcher(sampleSlots());
        const QString t = launcher.temporary.path();
        QDir(t).mkdir(QStringLiteral("bin"));
        writeFile(t + QStringLiteral("/bin/my tool"), "#!/bin/sh\n");
        QFile::setPermissions(t + QStringLiteral("/bin/my tool"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        writeFile(t + QStringLiteral("/viewer.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Picture Viewer With A Long Name\nExec=true\n");
        writeFile(t + QStringLiteral("/notes.txt"), "text");
        launcher.show();
        auto resolve = [&](QString text) { return text.replace(QStringLiteral("<T>"), t); };
        const QUrl url = dropped.startsWith(QLatin1String("<T>")) ? QUrl::fromLocalFile(resolve(dropped)) : QUrl(dropped);
        QWidget* widget = launcher.child<QWidget>(target);

        QMimeData text;
        text.setText(QStringLiteral("just text"));
        QDragEnterEvent textEnter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &textEnter);
        QCOMPARE(textEnter.isAccepted(), target != QLatin1String("B4"));

        QMimeData uris;
        uris.setUrls({url});
        QVERIFY(uris.hasFormat(QStringLiteral("text/uri-list")));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &uris, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &uris, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
        QVERIFY(drop.isAccepted());

        QCOMPARE(launcher.edit("name", 4)->text(), caption);
        QCOMPARE(launcher.edit("exe", 4)->text(), resolve(program));
        QCOMPARE(launcher.edit("path", 4)->text(), resolve(folder));
        QCOMPARE(launcher.button("B", 4)->text(), caption);
        QCOMPARE(launcher.edit("exe", 5)->text(), QStringLiteral("prog-5"));
        QCOMPARE(launcher.shell.requests, QList<LaunchRequest>());
        QVERIFY(!launcher.child<QWidget>(QStringLiteral("Panel1"))->acceptDrops());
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
            QApplication::sendEvent(list->viewport(), &enter);
            if (!enter.isAccepted())
                return false;
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &drop);
            return drop.isAccepted();
        };
        QMimeData uris;
        uris.setUrls({QUrl(QStringLiteral("https://www.example.org/a b")), QUrl(QStringLiteral("ftp://files.example"))});
        QVERIFY(dropOn(uris));
        QMimeData text;
        text.setText(QStringLiteral("  news.example.com \n\n"));
        QVERIFY(dropOn(text));
        QMimeData nothing;
        nothing.setText(QStringLiteral("  "));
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
            expected << LaunchRequest::open(QString::fromLatin1(WindowLayout::kPresets[k - 1].file), std::nullopt);
        }
        QCOMPARE(launcher.shell.requests, expected);
        QCOMPARE(launcher.shell.requests[0].file, QStringLiteral("notepad.exe"));
        QCOMPARE(launcher.shell.minimisedAtLaunch, QList<bool>(8, true));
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
            QVERIFY2(families.contains(control->font().family()), qPrintable(control->font().family()));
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
        QCOMPARE(server.listen(name), Result<void>::success());
        connect(&server, &InstanceServer::summoned, window,
                [window](const QByteArray& token) { bringToFront(*window, token); });
        const QByteArray slotsBefore = readFile(launcher.slotFilePath());

        std::atomic<bool> answered = false;
        std::atomic<bool> finished = false;
        std::thread later([&] {
            answered = HandOver::send(name, "token", 5000).succeeded();
            finished = true;
        });
        QTRY_VERIFY(finished);
        later.join();
        QVERIFY(answered);
        QVERIFY(!window->isMinimized());
        QCOMPARE(window->size(), QSize(WindowLayout::kExpandedWidth, WindowLayout::kClientHeight));
        QCOMPARE(window->windowTitle(), QStringLiteral("Dockrunner"));
        QTRY_VERIFY(window->isActiveWindow());
        QCOMPARE(readFile(launcher.slotFilePath()), slotsBefore);
        QCOMPARE(launcher.errors.messages, QStringList());
    }
};

QTEST_MAIN(TMainFrmTest)
#include "TMainFrmTest.moc"
