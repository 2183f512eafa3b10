#include "HandOver.h"
#include "InstanceGuard.h"
#include "InstanceServer.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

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
        const QString lockPath = QDir(folder.path()).filePath(QString::fromLatin1(InstanceGuard::kLockName));
        const pid_t child = fork();
        if (child == 0) {
            QLockFile lock(lockPath);
            _exit(lock.tryLock(0) ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(QFile::exists(lockPath));

        InstanceGuard guard(folder.path(), runtime.path());
        QCOMPARE(guard.claim(), InstanceGuard::Standing::First);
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
