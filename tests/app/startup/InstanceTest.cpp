#include "HandOver.h"
#include "InstanceGuard.h"
#include "InstanceServer.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the later start's blocking hand-over beside the event loop that
// serves it, as two processes would.
struct LaterStart {
    LaterStart(const QString& serverName, const QByteArray& token, int timeoutMs)
        : thread([=, this] {
            answered = HandOver::send(serverName, token, timeoutMs);
            finished = true;
        })
    {
    }
    ~LaterStart() { thread.join(); }

    std::atomic<bool> answered = false;
    std::atomic<bool> finished = false;
    std::thread thread;
};

} // namespace

class InstanceTest : public QObject {
    Q_OBJECT

private slots:
    void oneLauncherPerFolder()
    {
        QTemporaryDir runtime;
        QTemporaryDir one;
        QTemporaryDir other;
        auto first = std::make_unique<InstanceGuard>(one.path(), runtime.path());
        QCOMPARE(first->claim(), InstanceGuard::Standing::First);
        InstanceGuard again(one.path(), runtime.path());
        QCOMPARE(again.claim(), InstanceGuard::Standing::Running);
        QCOMPARE(again.serverName(), first->serverName());
        InstanceGuard beside(other.path(), runtime.path());
        QCOMPARE(beside.claim(), InstanceGuard::Standing::First);
        QVERIFY(beside.serverName() != first->serverName());
        QVERIFY(beside.serverName().startsWith(runtime.path() + QLatin1Char('/')));

        first.reset();
        QCOMPARE(again.claim(), InstanceGuard::Standing::First);
    }

    // What kill -9 leaves: the lock file of a process that is gone.
    void aLockLeftByAKilledLauncherIsTakenOver()
    {
        QTemporaryDir runtime;
        QTemporaryDir folder;
        const pid_t child = fork();
        if (child == 0) {
            InstanceGuard killed(folder.path(), runtime.path());
            _exit(killed.claim() == InstanceGuard::Standing::First ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 0);
        const QString lockPath = QDir(folder.path()).filePath(QString::fromLatin1(InstanceGuard::kLockName));
        QCOMPARE(readFile(lockPath), QByteArray::number(child) + '\n');

        auto guard = std::make_unique<InstanceGuard>(folder.path(), runtime.path());
        QCOMPARE(guard->claim(), InstanceGuard::Standing::First);
        QCOMPARE(readFile(lockPath), QByteArray::number(getpid()) + '\n');
        guard.reset();
        QVERIFY(!QFile::exists(lockPath));
    }

    // An earlier launcher, still running, held its lock file through QLockFile,
    // which also takes the system's lock on it.
    void aLockHeldByAnEarlierLauncherIsRespected()
    {
        QTemporaryDir runtime;
        QTemporaryDir folder;
        const QString lockPath = QDir(folder.path()).filePath(QString::fromLatin1(InstanceGuard::kLockName));
        int held[2];
        QCOMPARE(pipe(held), 0);
        const pid_t child = fork();
        if (child == 0) {
            QLockFile earlier(lockPath);
            const char locked = earlier.tryLock(0) ? 'y' : 'n';
            if (write(held[1], &locked, 1) == 1)
                pause();
            _exit(1);
        }
        char locked = 0;
        QCOMPARE(read(held[0], &locked, 1), 1);
        InstanceGuard later(folder.path(), runtime.path());
        const InstanceGuard::Standing standing = later.claim();
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        QCOMPARE(locked, 'y');
        QCOMPARE(standing, InstanceGuard::Standing::Running);
    }

    void aFolderWithoutRoomForTheLockIsRunUnguarded()
    {
        InstanceGuard guard(QStringLiteral("/proc"), QDir::tempPath());
        QCOMPARE(guard.claim(), InstanceGuard::Standing::Unguarded);
    }

    void aLaterStartSummonsWithItsTokenAndWaitsForTheAnswer()
    {
        QTemporaryDir runtime;
        const QString name = runtime.filePath(QStringLiteral("socket"));
        // A socket file left by a killed launcher does not stop the next one.
        QFile stale(name);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        InstanceServer server;
        QCOMPARE(server.listen(name), Result::success());
        QSignalSpy summoned(&server, &InstanceServer::summoned);

        {
            LaterStart later(name, "token-1 with\nbreaks", 5000);
            QTRY_VERIFY(later.finished);
            QVERIFY(later.answered);
        }
        {
            LaterStart later(name, QByteArray(), 5000);
            QTRY_VERIFY(later.finished);
            QVERIFY(later.answered);
        }
        QCOMPARE(summoned.count(), 2);
        QCOMPARE(summoned[0][0].toByteArray(), QByteArray("token-1withbreaks"));
        QCOMPARE(summoned[1][0].toByteArray(), QByteArray());
    }

    void noAnswerIsAFailureAfterTheTimeout()
    {
        QTemporaryDir runtime;
        LaterStart later(runtime.filePath(QStringLiteral("nobody")), "t", 300);
        QTRY_VERIFY_WITH_TIMEOUT(later.finished, 3000);
        QVERIFY(!later.answered);
    }

    void requestLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("token") << QByteArray("summon abc_123.x") << true << QByteArray("abc_123.x");
        QTest::newRow("no token") << QByteArray("summon") << true << QByteArray();
        QTest::newRow("empty token") << QByteArray("summon ") << true << QByteArray();
        QTest::newRow("other word") << QByteArray("summoner x") << false << QByteArray();
        QTest::newRow("space in token") << QByteArray("summon a b") << false << QByteArray();
        QTest::newRow("too long") << QByteArray("summon ") + QByteArray(513, 'a') << false << QByteArray();
        QTest::newRow("nothing") << QByteArray() << false << QByteArray();
    }
    void requestLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, accepted);
        QFETCH(QByteArray, token);
        const std::optional<QByteArray> read = HandOver::tokenOf(line);
        QCOMPARE(read.has_value(), accepted);
        if (accepted)
            QCOMPARE(*read, token);
        // What a later start sends reads back as its token.
        if (accepted)
            QCOMPARE(HandOver::tokenOf(HandOver::request(token).chopped(1)), std::optional<QByteArray>(token));
    }
};

QTEST_GUILESS_MAIN(InstanceTest)
#include "InstanceTest.moc"
