#include "HandOver.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

#include <algorithm>

namespace HandOver {

namespace {

// Tokens are printable ASCII; anything else would break the line protocol.
bool isTokenByte(char c)
{
    return c > ' ' && c < 0x7f;
}

constexpr qsizetype kLongestToken = 512;

bool exchange(QLocalSocket& socket, const QByteArray& activationToken, const QDeadlineTimer& deadline)
{
    socket.write(request(activationToken));
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
        answer += socket.readAll();
    }
    return answer == kDone;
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
    // The running launcher takes its lock a moment before it listens: a start
    // in that moment finds no one yet and tries again.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(serverName);
        if (socket.waitForConnected(int(std::min<qint64>(deadline.remainingTime(), 500))))
            return exchange(socket, activationToken, deadline);
        QThread::msleep(50);
    }
    return false;
}

} // namespace HandOver
