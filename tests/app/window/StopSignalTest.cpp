// Ending the program by a signal ends every event loop of the process for
// good, so each case here runs in a process of its own (see CMakeLists.txt).

#include "Launcher.h"
#include "window/SignalWatcher.h"

#include <QEventLoop>
#include <QTimer>

#include <csignal>

class StopSignalTest : public QObject {
    Q_OBJECT

private slots:
    // SIGTERM (or the end of the session) ends the program as "Exit" does,
    // saving once, with errors on standard error instead of message boxes.
    void aTerminationSignalSavesOnceAsExit()
    {
        Launcher launcher(sampleSlots());
        launcher.show();
        SignalWatcher watcher({SIGTERM, SIGHUP});
        connect(&watcher, &SignalWatcher::received, launcher.window.get(), &TMainFrm::endSession);
        launcher.edit("exe", 16)->setText(QStringLiteral("kate"));
        std::raise(SIGTERM);
        QTRY_VERIFY(!launcher.window->isVisible());
        QVERIFY(readFile(launcher.slotFilePath()).contains("\r\nkate\r\n"));

        writeFile(launcher.slotFilePath(), "changed since");
        std::raise(SIGHUP);
        QTest::qWait(50);
        launcher.window.reset();
        QCOMPARE(readFile(launcher.slotFilePath()), QByteArray("changed since"));
    }

    void aSignalReportsNoMessageBox()
    {
        QTemporaryDir folder;
        const QString notAFolder = folder.filePath(QStringLiteral("plain-file"));
        writeFile(notAFolder, "x");
        Launcher launcher(Launcher::Files{QByteArray(), QByteArray()}, notAFolder);
        launcher.show();
        SignalWatcher watcher({SIGINT});
        connect(&watcher, &SignalWatcher::received, launcher.window.get(), &TMainFrm::endSession);
        QTest::ignoreMessage(QtWarningMsg, "Dockrunner: Cannot create file dockrun.kjt.");
        QTest::ignoreMessage(QtWarningMsg, "Dockrunner: Cannot create file Dockrun.pmj.");
        std::raise(SIGINT);
        QTRY_VERIFY(!launcher.window->isVisible());
        QCOMPARE(launcher.errors.messages, (QStringList{QStringLiteral("Cannot open file dockrun.kjt."),
                                                        QStringLiteral("Cannot open file Dockrun.pmj.")}));
    }

    // A session that ends while a box of ours waits for the user ends the
    // program, with everything saved: at exit and during a run alike.
    void aStopSignalEndsTheProgramWhileABoxIsOpen_data()
    {
        QTest::addColumn<bool>("atExit");
        QTest::newRow("exit_box") << true;
        QTest::newRow("launch_error_box") << false;
    }
    void aStopSignalEndsTheProgramWhileABoxIsOpen()
    {
        QFETCH(bool, atExit);
        Launcher launcher(Launcher::Files{sampleSlots(), "a.org\r\n"});
        launcher.show();
        SignalWatcher watcher({SIGTERM});
        connect(&watcher, &SignalWatcher::received, launcher.window.get(), &TMainFrm::endSession);
        launcher.edit("name", 16)->setText(QStringLiteral("Typed"));
        if (atExit)
            makeSlotFileUnwritable(launcher);
        bool boxEndedBySignal = false;
        launcher.errors.whileShown = [&] {
            // What a message box's exec() does: wait in an event loop of its own.
            QEventLoop box;
            QTimer::singleShot(5000, &box, [&] { box.exit(1); });
            QTimer::singleShot(0, [] { std::raise(SIGTERM); });
            boxEndedBySignal = box.exec() == 0;
        };
        if (atExit) {
            launcher.window->close();
        } else {
            launcher.shell.failNext = true;
            QTest::mouseClick(launcher.button("B", 1), Qt::LeftButton);
        }
        QVERIFY(boxEndedBySignal);
        QVERIFY(!launcher.window->isVisible());
        if (!atExit)
            QVERIFY(readFile(launcher.slotFilePath()).contains("\r\nTyped\r\n"));
    }
};

QTEST_MAIN(StopSignalTest)
#include "StopSignalTest.moc"
