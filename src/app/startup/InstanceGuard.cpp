#include "InstanceGuard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString socketName(const QString& canonicalFolder, const QString& runtimeFolder)
{
    const QByteArray hash = QCryptographicHash::hash(canonicalFolder.toUtf8(), QCryptographicHash::Sha256).toHex();
    // Socket paths are short (108 bytes), so the hash is cut.
    const QString name = QStringLiteral("dockrunner-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.left(24)));
    return QDir(runtimeFolder).filePath(name);
}

} // namespace

InstanceGuard::InstanceGuard(const QString& canonicalFolder, const QString& runtimeFolder)
    : m_lockPath(QFile::encodeName(QDir(canonicalFolder).filePath(QString::fromLatin1(kLockName))))
    , m_serverName(socketName(canonicalFolder, runtimeFolder))
{
}

InstanceGuard::~InstanceGuard()
{
    if (m_lockFile < 0)
        return;
    // Removed while still locked: a start that opened the file before this
    // finds it gone once it holds the lock, and makes a new one.
    ::unlink(m_lockPath.constData());
    ::close(m_lockFile);
}

InstanceGuard::Standing InstanceGuard::claim()
{
    // A few rounds at most: each lost round means another launcher ended
    // between our opening the file and locking it.
    for (int round = 0; round < 3; ++round) {
        const int file = ::open(m_lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (file < 0)
            return Standing::Unguarded;
        if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(file);
            return error == EWOULDBLOCK ? Standing::Running : Standing::Unguarded;
        }
        struct stat locked {};
        struct stat named {};
        if (::fstat(file, &locked) == 0 && ::stat(m_lockPath.constData(), &named) == 0
            && locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
            m_lockFile = file;
            writeOwner();
            return Standing::First;
        }
        ::close(file);
    }
    return Standing::Unguarded;
}

void InstanceGuard::writeOwner() const
{
    // The process id on the first line, for people and for earlier launchers,
    // which read it to tell a live lock from a stale one. Not synced: the
    // lock lives in the system, not on the disk, and a start should not wait
    // for the disk.
    const QByteArray owner = QByteArray::number(::getpid()) + '\n';
    // Without its note the lock holds all the same.
    [[maybe_unused]] const bool noted
        = ::ftruncate(m_lockFile, 0) == 0 && ::write(m_lockFile, owner.constData(), owner.size()) == owner.size();
}
