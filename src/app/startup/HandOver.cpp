#include "HandOver.h"

#include "UnixSocketAddress.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <poll.h>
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

// A connected socket to the running launcher, or -1 while none listens.
int connectTo(const sockaddr_un& address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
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

bool send(const QString& serverName, const QByteArray& activationToken, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const std::optional<sockaddr_un> address = UnixSocketAddress(serverName);
    if (!address)
        return false;
    // The running launcher takes its lock a moment before it listens: a start
    // in that moment finds no one yet and tries again.
    while (!deadline.hasExpired()) {
        if (const int fd = connectTo(*address); fd >= 0) {
            const bool answered = exchange(fd, activationToken, deadline);
            ::close(fd);
            return answered;
        }
        QThread::msleep(50);
    }
    return false;
}

} // namespace HandOver
