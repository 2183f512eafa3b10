#include "PrivateFolder.h"

#include "result/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFolder {

Result<void> check(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return Result<void>::failure(QStringLiteral("%1: %2").arg(path, lastSystemError()));
    if (!S_ISDIR(status.st_mode))
        return Result<void>::failure(QCoreApplication::translate("PrivateFolder", "%1 is not a folder").arg(path));
    if (status.st_uid != ::getuid())
        return Result<void>::failure(QCoreApplication::translate("PrivateFolder", "%1 belongs to another user").arg(path));
    if ((status.st_mode & 0077) != 0)
        return Result<void>::failure(QCoreApplication::translate("PrivateFolder", "other users may reach %1 (mode %2)")
                                   .arg(path, QString::number(status.st_mode & 0777, 8)));
    return Result<void>::success();
}

Result<void> make(const QString& path)
{
    // Not fixed by a chmod: a folder that is not as this launcher makes it
    // was made by someone else, or changed on purpose.
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return Result<void>::failure(
            QCoreApplication::translate("PrivateFolder", "cannot create %1: %2").arg(path, lastSystemError()));
    return check(path);
}

QString forHandOver(const QString& xdgRuntimeDir, const QString& tempFolder)
{
    if (QDir::isAbsolutePath(xdgRuntimeDir) && check(xdgRuntimeDir).succeeded())
        return xdgRuntimeDir;
    // The user id in the name: each user has a folder of their own, and one
    // that another user took first under this name is refused by make().
    return QDir(tempFolder).filePath(QStringLiteral("dockrunner-runtime-%1").arg(::getuid()));
}

} // namespace PrivateFolder
