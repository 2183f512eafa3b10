#include "InstanceServer.h"

#include "HandOver.h"
#include "PeerUser.h"
#include "PrivateFolder.h"
#include "UnixSocketAddress.h"
#include "result/SystemError.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kBacklog = 8;

// Failures that say nothing about the system's state: the next accept may
// well succeed.
bool passing(int error)
{
    return error == EINTR || error == ECONNABORTED;
}

} // namespace

InstanceServer::InstanceServer(HandOverLimits limits, QObject* parent)
    : QObject(parent)
    , m_limits(limits)
{
}

InstanceServer::~InstanceServer()
{
    for (auto it = m_peers.cbegin(); it != m_peers.cend(); ++it)
        ::close(it.key());
    if (m_listener >= 0) {
        ::close(m_listener);
        QFile::remove(m_path);
    }
}

Result<void> InstanceServer::listen(const QString& serverName)
{
    if (const Result<void> folder = PrivateFolder::make(QFileInfo(serverName).path()); folder.failed())
        return folder;
    const std::optional<sockaddr_un> address = UnixSocketAddress(serverName);
    if (!address)
        return Result<void>::failure(QStringLiteral("the socket path %1 is too long").arg(serverName));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Result<void>::failure(lastSystemError());
    ::unlink(address->sun_path);
    // Created for the user alone: no moment in which another could connect.
    const mode_t oldMask = ::umask(0077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    ::umask(oldMask);
    if (!bound || ::listen(fd, kBacklog) != 0) {
        const QString error = lastSystemError();
        ::close(fd);
        return Result<void>::failure(error);
    }
    m_listener = fd;
    m_path = serverName;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InstanceServer::accept);
    return Result<void>::success();
}

void InstanceServer::accept()
{
    while (m_peers.size() < m_limits.mostPeers) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            addPeer(fd);
            continue;
        }
        if (passing(errno))
            continue;
        // Out of descriptors or memory, the connection still waits in the
        // queue and the notifier would fire again at once: a busy loop until
        // the system has room. Waiting a moment gives it the time to free some.
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            pauseAccepting(m_limits.pauseAfterFailureMs);
        return;
    }
    // Those beyond the limit wait in the queue until a peer goes.
    pauseAccepting(-1);
}

void InstanceServer::addPeer(int fd)
{
    if (!peerIsThisUser(fd)) {
        ::close(fd);
        return;
    }
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, fd] { readRequest(fd); });
    // Owned by the notifier: a peer dropped sooner takes its timer along, so
    // a later peer on the same descriptor is never dropped by an old timer.
    QTimer::singleShot(m_limits.requestWithinMs, notifier, [this, fd] { drop(fd); });
    m_peers.insert(fd, Peer{notifier, RequestReader()});
}

void InstanceServer::readRequest(int fd)
{
    RequestReader& request = m_peers[fd].request;
    char buffer[256];
    ssize_t n = 0;
    while (request.verdict() == RequestReader::Verdict::Waiting && (n = ::read(fd, buffer, sizeof buffer)) > 0)
        request.add(QByteArrayView(buffer, n));
    switch (request.verdict()) {
    case RequestReader::Verdict::Waiting:
        // Still waiting for the line, unless the peer is gone.
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            drop(fd);
        return;
    case RequestReader::Verdict::Summoned: {
        emit summoned(request.token());
        // A few bytes into an empty socket buffer: written whole or not at all.
        [[maybe_unused]] const ssize_t written = ::write(fd, HandOver::kDone.data(), size_t(HandOver::kDone.size()));
        break;
    }
    case RequestReader::Verdict::Refused:
        break;
    }
    drop(fd);
}

void InstanceServer::drop(int fd)
{
    const Peer peer = m_peers.take(fd);
    delete peer.notifier;
    ::close(fd);
    if (m_paused && m_peers.size() < m_limits.mostPeers)
        resumeAccepting();
}

// Stops listening for a while, or until a peer goes when `forMs` is -1.
void InstanceServer::pauseAccepting(int forMs)
{
    m_paused = true;
    m_notifier->setEnabled(false);
    if (forMs >= 0)
        QTimer::singleShot(forMs, this, &InstanceServer::resumeAccepting);
}

void InstanceServer::resumeAccepting()
{
    if (!m_paused || m_peers.size() >= m_limits.mostPeers)
        return;
    m_paused = false;
    m_notifier->setEnabled(true);
}
