/*
 * Tests single-instance startup. InstanceGuard claims a lock file in the data folder and names a
 * socket under the runtime folder. InstanceServer listens on that socket and emits summoned with a
 * token, HandOver::send is what a later start runs to reach it, and PrivateFolder picks and checks
 * a folder that only this user may use. Some tests fork real processes to leave a dead or held
 * lock, or to serve a socket as another user. HandOver::send runs on a thread beside the Qt event
 * loop, so server and client make progress together.
 */
#include "startup/HandOver.h"
#include "startup/InstanceGuard.h"
#include "startup/InstanceServer.h"
#include "startup/PrivateFolder.h"
#include "startup/UnixSocketAddress.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include <csignal>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the later start's blocking hand-over beside the event loop that
// serves it, as two processes would.
struct LaterStart {
    // The thread starts in the constructor and captures this. The test reads the atomics while the
    // thread writes them, and finished is set last, so answered and error are already set once it
    // is true.
    LaterStart(const QString& serverName, const QByteArray& token, int timeoutMs)
        : thread([=, this] {
            const Result<void> result = HandOver::send(serverName, token, timeoutMs);
            answered = result.succeeded();
            if (result.failed())
                error = result.error().toStdString();
            finished = true;
        })
    {
    }
    // Joining here makes each block wait for the hand-over to end before its objects go away.
    ~LaterStart() { thread.join(); }

    std::atomic<bool> answered = false;
    std::atomic<bool> finished = false;
    std::string error; // read once finished

    // Declared last because members are built in declaration order, so the thread starts only
    // after the flags above are initialised.
    std::thread thread;
};

// A client that connects and then says nothing, as a stuck or hostile peer.
int silentClient(const QString& serverName)
{
    // Non-blocking, so this helper never stalls the test while connecting.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(serverName);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the server has closed its end of `fd`.
bool closedByServer(int fd)
{
    pollfd watched{fd, POLLIN, 0};
    char byte = 0;
    // A zero timeout polls without waiting. A readable socket whose read returns zero bytes is end
    // of stream; pending data or no event means the connection is still open.
    return ::poll(&watched, 1, 0) == 1 && ::read(fd, &byte, 1) == 0;
}

// A user id used only when running as root, to own a folder or serve a socket as someone else.
constexpr uid_t kOtherUser = 61001;

} // namespace

class InstanceTest : public QObject {
    Q_OBJECT

private slots:
    // Two guards on one folder share a server name, and only the first is First. Another folder
    // gets another name under the runtime folder. Destroying the first guard frees the lock, so
    // claiming again succeeds.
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
        // The child claims, then leaves through _exit, which skips destructors, so its lock file
        // is left behind as after a kill.
        const pid_t child = fork();
        if (child == 0) {
            InstanceGuard killed(folder.path(), runtime.path());
            _exit(killed.claim() == InstanceGuard::Standing::First ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 0);
        const QString lockPath = QDir(folder.path()).filePath(QString::fromLatin1(InstanceGuard::kLockName));
        // The lock file holds the owner's pid followed by a newline.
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
        // The pipe lets the parent wait until the child holds the lock before claiming.
        int held[2];
        QCOMPARE(pipe(held), 0);
        const pid_t child = fork();
        if (child == 0) {
            QLockFile earlier(lockPath);
            const char locked = earlier.tryLock(0) ? 'y' : 'n';
            // pause keeps the child, and so its lock, alive until the parent kills it.
            if (write(held[1], &locked, 1) == 1)
                pause();
            _exit(1);
        }
        char locked = 0;
        QCOMPARE(read(held[0], &locked, 1), 1);
        InstanceGuard later(folder.path(), runtime.path());
        const InstanceGuard::Standing standing = later.claim();
        // The child is killed before any check, because a failing QCOMPARE returns at once and
        // would leave it running.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        QCOMPARE(locked, 'y');
        QCOMPARE(standing, InstanceGuard::Standing::Running);
    }

    void aFolderWithoutRoomForTheLockIsRunUnguarded()
    {
        // No lock file can be made in /proc, so claim reports Unguarded.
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
        QCOMPARE(server.listen(name), Result<void>::success());
        QSignalSpy summoned(&server, &InstanceServer::summoned);

        {
            // The token reaches summoned with its spaces and line break removed.
            LaterStart later(name, "token-1 with\nbreaks", 5000);
            QTRY_VERIFY(later.finished);
            QVERIFY(later.answered);
        }
        {
            // An empty token still summons, and is passed on empty.
            LaterStart later(name, QByteArray(), 5000);
            QTRY_VERIFY(later.finished);
            QVERIFY(later.answered);
        }
        QCOMPARE(summoned.count(), 2);
        QCOMPARE(summoned[0][0].toByteArray(), QByteArray("token-1withbreaks"));
        QCOMPARE(summoned[1][0].toByteArray(), QByteArray());
    }

    // Where XDG_RUNTIME_DIR is missing or not private, the socket goes to a
    // per-user folder in the shared temporary folder, and only a folder that
    // is this user's alone is used.
    void onlyAPrivateFolderHoldsTheSocket()
    {
        QTemporaryDir scratch;
        const auto at = [&](const char* name) { return scratch.filePath(QString::fromLatin1(name)); };
        // private is mode 0700, open is 0755, link is a symbolic link to private, and file is a
        // plain file; only private and a freshly made folder may pass.
        QVERIFY(QDir().mkdir(at("private")));
        QCOMPARE(::chmod(QFile::encodeName(at("private")).constData(), 0700), 0);
        QVERIFY(QDir().mkdir(at("open")));
        QCOMPARE(::chmod(QFile::encodeName(at("open")).constData(), 0755), 0);
        QVERIFY(QFile::link(at("private"), at("link")));
        writeFile(at("file"), "x");

        QVERIFY(PrivateFolder::make(at("new")).succeeded());
        struct stat made {};
        QCOMPARE(::stat(QFile::encodeName(at("new")).constData(), &made), 0);
        QCOMPARE(made.st_mode & 0777, mode_t(0700));
        QVERIFY(PrivateFolder::make(at("private")).succeeded());
        for (const char* refused : {"open", "link", "file"})
            QVERIFY2(PrivateFolder::make(at(refused)).failed(), refused);
        // Only root can give a folder to another user, so this case runs only as root.
        if (::getuid() == 0) {
            QVERIFY(QDir().mkdir(at("theirs")));
            QCOMPARE(::chown(QFile::encodeName(at("theirs")).constData(), kOtherUser, kOtherUser), 0);
            QCOMPARE(::chmod(QFile::encodeName(at("theirs")).constData(), 0700), 0);
            QVERIFY(PrivateFolder::make(at("theirs")).error().contains(QLatin1String("another user")));
        }

        // The fallback is dockrunner-runtime-<uid> under the given temporary folder.
        const QString ownFolder = scratch.filePath(QStringLiteral("dockrunner-runtime-%1").arg(::getuid()));
        QCOMPARE(PrivateFolder::forHandOver(at("private"), scratch.path()), at("private"));
        // A null, relative, open, linked or missing runtime folder falls back to that per-user
        // folder.
        for (const QString& unusable : {QString(), QStringLiteral("relative"), at("open"), at("link"), at("gone")})
            QCOMPARE(PrivateFolder::forHandOver(unusable, scratch.path()), ownFolder);
    }

    // A later start sends its token only to this user's own launcher: what
    // stands at the socket's path in its place is refused at once.
    void aLaterStartTrustsOnlyItsOwnLauncher()
    {
        QTemporaryDir runtime;
        QTemporaryDir elsewhere;
        // The real server listens elsewhere. The runtime folder then gets a link to that socket, a
        // plain file, and a world-writable folder in which listen itself is refused.
        InstanceServer real;
        QCOMPARE(real.listen(elsewhere.filePath(QStringLiteral("socket"))), Result<void>::success());
        QSignalSpy summoned(&real, &InstanceServer::summoned);
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("socket")), runtime.filePath(QStringLiteral("link"))));
        writeFile(runtime.filePath(QStringLiteral("file")), "");
        QVERIFY(QDir(runtime.path()).mkdir(QStringLiteral("open")));
        QCOMPARE(::chmod(QFile::encodeName(runtime.filePath(QStringLiteral("open"))).constData(), 0777), 0);
        InstanceServer inOpenFolder;
        QVERIFY(inOpenFolder.listen(runtime.filePath(QStringLiteral("open/socket"))).failed());

        for (const char* path : {"link", "file", "open/socket"}) {
            QElapsedTimer clock;
            clock.start();
            LaterStart later(runtime.filePath(QString::fromLatin1(path)), "secret", 5000);
            QTRY_VERIFY(later.finished);
            QVERIFY2(!later.answered, path);
            QVERIFY2(clock.elapsed() < 4000, path); // refused, not waited out
        }
        // The real server behind the link never hears from any of these starts.
        QCOMPARE(summoned.count(), 0);
    }

    // The kernel's word on who serves the socket, for a socket file that
    // looks like this user's own.
    void aLauncherOfAnotherUserIsNotSummoned()
    {
        if (::getuid() != 0)
            QSKIP("needs root to serve a socket as another user");
        QTemporaryDir runtime;
        const QString name = runtime.filePath(QStringLiteral("socket"));
        int ready[2];
        QCOMPARE(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            // Bound as this user, served as another: the credentials a peer
            // sees are those of the listening call.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const std::optional<sockaddr_un> address = UnixSocketAddress(name);
            if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0
                || ::setresuid(kOtherUser, kOtherUser, kOtherUser) != 0 || ::listen(fd, 1) != 0)
                _exit(1);
            // Tells the parent the socket is listening; whether the write succeeded is not
            // checked.
            [[maybe_unused]] const ssize_t said = write(ready[1], "y", 1);
            const int peer = ::accept(fd, nullptr, nullptr);
            char request[64] = {};
            const ssize_t n = ::read(peer, request, sizeof request);
            // Exit code 2 means the later start sent bytes; 0 means the connection closed without
            // any.
            _exit(n > 0 ? 2 : 0);
        }
        char byte = 0;
        QCOMPARE(read(ready[0], &byte, 1), 1);
        {
            LaterStart later(name, "secret", 3000);
            QTRY_VERIFY(later.finished);
            QVERIFY(!later.answered);
            // The refusal must say that the socket is served by another user.
            QVERIFY2(QString::fromStdString(later.error).contains(QLatin1String("another user")), later.error.c_str());
        }
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 0); // it read nothing
    }

    // Peers that connect and say nothing are dropped after a while, and no
    // more than a few are held at once: they cannot use up the launcher's
    // descriptors, and a later start still gets through.
    void silentPeersAreDroppedAndFewAreHeld()
    {
        QTemporaryDir runtime;
        const QString name = runtime.filePath(QStringLiteral("socket"));
        // A 300 ms request deadline, at most four peers and a 100 ms pause after a failure keep
        // the dropping and the limit quick to observe.
        InstanceServer server({.requestWithinMs = 300, .mostPeers = 4, .pauseAfterFailureMs = 100});
        QCOMPARE(server.listen(name), Result<void>::success());
        QList<int> clients;
        for (int i = 0; i < 8; ++i)
            clients << silentClient(name);
        QVERIFY(!clients.contains(-1));
        QTRY_COMPARE(server.peerCount(), 4);
        // After a wait the count is still four, so the other connections stay unaccepted while the
        // limit is reached.
        QTest::qWait(100);
        QCOMPARE(server.peerCount(), 4);
        // Every client, whether held or queued, is eventually closed by the server, so the queued
        // ones are taken in and dropped in turn.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(clients.begin(), clients.end(), closedByServer), 5000);
        QCOMPARE(server.peerCount(), 0);
        for (int fd : clients)
            ::close(fd);

        // Once the silent peers are gone, a real start is still served.
        QSignalSpy summoned(&server, &InstanceServer::summoned);
        LaterStart later(name, "after", 5000);
        QTRY_VERIFY(later.finished);
        QVERIFY(later.answered);
        QCOMPARE(summoned.count(), 1);
    }

    void noAnswerIsAFailureAfterTheTimeout()
    {
        QTemporaryDir runtime;
        // No socket exists at this path, and send must come back unanswered well within the 3 s
        // wait.
        LaterStart later(runtime.filePath(QStringLiteral("nobody")), "t", 300);
        QTRY_VERIFY_WITH_TIMEOUT(later.finished, 3000);
        QVERIFY(!later.answered);
    }

    // A request is summon, optionally followed by a space and a token without spaces. Another
    // word, a space inside the token, a 513-character token or an empty line are refused.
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

// Runs the slots without a GUI but with an event loop, which the QTRY waits and the socket
// notifications need.
QTEST_GUILESS_MAIN(InstanceTest)
#include "InstanceTest.moc"
