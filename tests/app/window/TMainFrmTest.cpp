#include "Launcher.h"
#include "WindowLayout.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>


// Qt Test finds this through the argument's namespace.
char* toString(const LaunchRequest& request)
{
    return QTest::toString(describe(request));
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
    void startsCollapsedAndCentredOnMainWithTheSlotCaptions()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        TMainFrm* window = launcher.window.get();
        QVERIFY(isCollapsedAndCentred(window));
        QCOMPARE(window->tabber()->activePage(), QStringLiteral("Main"));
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
        QCOMPARE(launcher.window->tabber()->activePage(), QStringLiteral("Configure"));
        launcher.window->move(5, 5);
        launcher.clickTab("Close up");
        QVERIFY(isCollapsedAndCentred(launcher.window.get()));
        QCOMPARE(launcher.window->tabber()->activePage(), QStringLiteral("Main"));
        QVERIFY(launcher.window->isVisible());
        launcher.expand();
        QCOMPARE(launcher.window->tabber()->activePage(), QStringLiteral("Main"));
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
        QCOMPARE(launcher.window->tabber()->activePage(), QStringLiteral("Help"));
    }

    void pageActionsByKeyboard_data()
    {
        QTest::addColumn<QString>("startPage");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("endPage");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("collapses");
        QTest::newRow("left from Main wraps to Exit") << "Main" << int(Qt::Key_Left) << "Exit" << true << false;
        QTest::newRow("up from Main wraps to Exit") << "Main" << int(Qt::Key_Up) << "Exit" << true << false;
        QTest::newRow("right from Web Sites collapses") << "Web Sites" << int(Qt::Key_Right) << "Main" << false << true;
        QTest::newRow("down from Exit wraps to Main") << "Exit" << int(Qt::Key_Down) << "Main" << false << false;
        QTest::newRow("left from Configure") << "Configure" << int(Qt::Key_Left) << "Main" << false << false;
    }
    void pageActionsByKeyboard()
    {
        QFETCH(QString, startPage);
        QFETCH(int, key);
        QFETCH(QString, endPage);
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
        launcher.window->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->setPlainText(QStringLiteral("a.org\nnew.org"));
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
        for (int k = 1; k <= 16; ++k) {
            launcher.window->showNormal();
            QTest::mouseClick(launcher.button("B", k), Qt::LeftButton);
        }
        QList<LaunchRequest> expected;
        for (int k = 1; k <= 16; ++k) {
            expected << LaunchRequest::open(launcher.edit("exe", k)->text(), launcher.edit("path", k)->text());
        }
        QCOMPARE(launcher.shell.requests, expected);
        QCOMPARE(launcher.shell.requests[2].file, QStringLiteral("edited but not saved"));
        QCOMPARE(launcher.shell.requests[4].folder, std::optional<QString>(QStringLiteral("no such folder")));
        // An empty slot still hands on a folder: the empty text, not none.
        QCOMPARE(launcher.shell.requests[15], LaunchRequest::open(QString(), QString()));
        QVERIFY(launcher.shell.requests[15].folder.has_value());
        QCOMPARE(launcher.shell.minimisedAtLaunch, QList<bool>(16, true));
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
        const QWidget* page = launcher.window->tabber()->page(QStringLiteral("Configure"));
        for (int k = 1; k <= 16; ++k) {
            for (const char* prefix : {"name", "exe", "path"})
                QVERIFY2(page->rect().contains(launcher.edit(prefix, k)->geometry()), prefix);
        }
        QVERIFY(launcher.child<QWidget>(QStringLiteral("Panel1"))->rect().contains(launcher.button("B", 16)->geometry()));
        QVERIFY(launcher.child<QWidget>(QStringLiteral("Panel2"))->rect().contains(launcher.button("SP", 8)->geometry()));
    }
};

QTEST_MAIN(TMainFrmTest)
#include "TMainFrmTest.moc"
