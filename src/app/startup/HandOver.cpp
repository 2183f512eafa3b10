#include "HandOver.h"

#include "PeerUser.h"
#include "PrivateFolder.h"
#include "UnixSocketAddress.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HandOver {

namespace {

// Tokens are printable ASCII; anything else would break the line protocol.
bool isTokenByte(char c)
{
    return c > ' ' && c < 0x7f;
}

constexpr qsizetype kLongestToken = 512;

// Waits until `fd` is ready for `events` or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    pollfd watched{fd, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&watched, 1, int(std::max<qint64>(deadline.remainingTime(), 0)));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

bool exchange(int fd, const QByteArray& activationToken, const QDeadlineTimer& deadline)
{
    const QByteArray line = request(activationToken);
    // A few bytes into a new connection's empty buffer: sent whole at once.
    if (::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) != line.size())
        return false;
    QByteArray answer;
    char buffer[16];
    while (!answer.contains('\n')) {
        if (!waitFor(fd, POLLIN, deadline))
            return false;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        answer.append(buffer, n);
    }
    return answer == kDone;
}

enum class Found { Nothing, OurSocket, SomethingElse };

// What is at the socket's path, the path itself looked at, not what a link
// there points to.
Found whatIsAt(const char* path)
{
    struct stat status {};
    if (::lstat(path, &status) != 0)
        return Found::Nothing;
    return S_ISSOCK(status.st_mode) && status.st_uid == ::getuid() ? Found::OurSocket : Found::SomethingElse;
}

// A connected socket to the running launcher, or -1 while none listens or
// its queue is full. Never blocks: a full queue would hold a blocking
// connect past any deadline.
int connectTo(const sockaddr_un& address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

Result<void> summon(int fd, const QByteArray& activationToken, const QDeadlineTimer& deadline)
{
    if (!peerIsThisUser(fd))
        return Result<void>::failure(QCoreApplication::translate("HandOver", "the hand-over socket is served by another user"));
    if (!exchange(fd, activationToken, deadline))
        return Result<void>::failure(QCoreApplication::translate("HandOver", "no answer in time"));
    return Result<void>::success();
}

} // namespace

QByteArray request(const QByteArray& activationToken)
{
    QByteArray token = activationToken.left(kLongestToken);
    token.removeIf([](char c) { return !isTokenByte(c); });
    return kSummon.toByteArray() + ' ' + token + '\n';
}

std::optional<QByteArray> tokenOf(QByteArrayView line)
{
    if (!line.startsWith(kSummon))
        return std::nullopt;
    QByteArrayView rest = line.sliced(kSummon.size());
    if (!rest.isEmpty() && rest.front() != ' ')
        return std::nullopt;
    rest = rest.isEmpty() ? rest : rest.sliced(1);
    if (rest.size() > kLongestToken || !std::all_of(rest.begin(), rest.end(), isTokenByte))
        return std::nullopt;
    return rest.toByteArray();
}

Result<void> send(const QString& serverName, const QByteArray& activationToken, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    if (const Result<void> folder = PrivateFolder::make(QFileInfo(serverName).path()); folder.failed())
        return folder;
    const std::optional<sockaddr_un> address = UnixSocketAddress(serverName);
    if (!address)
        return Result<void>::failure(QCoreApplication::translate("HandOver", "the socket path %1 is too long").arg(serverName));
    // The running launcher takes its lock a moment before it listens: a start
    // in that moment finds no one yet and tries again.
    while (!deadline.hasExpired()) {
        const Found found = whatIsAt(address->sun_path);
        if (found == Found::SomethingElse)
            return Result<void>::failure(QCoreApplication::translate("HandOver", "%1 is not a socket of this user's").arg(serverName));
        if (const int fd = found == Found::OurSocket ? connectTo(*address) : -1; fd >= 0) {
            const Result<void> summoned = summon(fd, activationToken, deadline);
            ::close(fd);
            return summoned;
        }
        QThread::msleep(50);
    }
    return Result<void>::failure(QCoreApplication::translate("HandOver", "no answer in time"));
}

} // namespace HandOver
