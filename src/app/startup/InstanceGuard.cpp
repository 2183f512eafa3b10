#include "InstanceGuard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

QString socketName(const QString& canonicalFolder, const QString& runtimeFolder)
{
    const QByteArray hash = QCryptographicHash::hash(canonicalFolder.toUtf8(), QCryptographicHash::Sha256).toHex();
    // The user id keeps users apart in a shared temporary folder; socket
    // paths are short (108 bytes), so the hash is cut.
    const QString name = QStringLiteral("dockrunner-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.left(24)));
    return QDir(runtimeFolder).filePath(name);
}

} // namespace

InstanceGuard::InstanceGuard(const QString& canonicalFolder, const QString& runtimeFolder)
    : m_lock(QDir(canonicalFolder).filePath(QString::fromLatin1(kLockName)))
    , m_serverName(socketName(canonicalFolder, runtimeFolder))
{
    // Never stale by age: a launcher runs for days. Stale only when the
    // process that wrote it is gone.
    m_lock.setStaleLockTime(0);
}

InstanceGuard::Standing InstanceGuard::claim()
{
    if (m_lock.tryLock(0))
        return Standing::First;
    return m_lock.error() == QLockFile::LockFailedError ? Standing::Running : Standing::Unguarded;
}

QString InstanceGuard::runtimeFolder(const QString& xdgRuntimeDir)
{
    if (QDir::isAbsolutePath(xdgRuntimeDir) && QFileInfo(xdgRuntimeDir).isDir())
        return xdgRuntimeDir;
    return QDir::tempPath();
}
