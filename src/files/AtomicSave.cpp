#include "AtomicSave.h"

#include "result/SystemError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kMark = ".saving-";
constexpr int kRandomChars = 6;
constexpr int kMaxAttempts = 100;
constexpr qint64 kStaleAfterSeconds = 60;

// The file a save replaces: the target of a symbolic link, the path itself otherwise.
QString finalPath(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

QString temporaryPrefix(const QFileInfo& file)
{
    return QLatin1Char('.') + file.fileName() + QLatin1String(kMark);
}

constexpr QLatin1StringView kSuffixChars("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");

QString randomSuffix()
{
    QString suffix;
    for (int i = 0; i < kRandomChars; ++i)
        suffix += kSuffixChars[QRandomGenerator::global()->bounded(int(kSuffixChars.size()))];
    return suffix;
}

// Checked by hand, not by a regular expression: this runs on every save, the
// one at exit included, and would load and compile the expression engine for
// this alone.
bool isTemporaryName(const QString& name, const QString& prefix)
{
    return name.size() == prefix.size() + kRandomChars && name.startsWith(prefix)
        && std::all_of(name.cbegin() + prefix.size(), name.cend(), [](QChar c) { return kSuffixChars.contains(c); });
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A new, empty temporary beside `file`, created with the permissions a new
// file gets (the umask applies); -1 and errno when none could be made.
int createTemporary(const QFileInfo& file, QByteArray* name)
{
    const QString prefix = QDir(file.absolutePath()).filePath(temporaryPrefix(file));
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        *name = QFile::encodeName(prefix + randomSuffix());
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

namespace AtomicSave {

Result<void> replace(const QString& path, const QByteArray& bytes)
{
    const QString target = finalPath(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return Result<void>::failure(QCoreApplication::translate("AtomicSave", "it is not a regular file"));

    QByteArray temporary;
    const int fd = createTemporary(QFileInfo(target), &temporary);
    if (fd < 0)
        return Result<void>::failure(lastSystemError());
    // The file keeps its permissions; a new one has those of any new file.
    bool ok = (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const QString error = ok ? QString() : lastSystemError();
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporary.constData(), targetName.constData()) == 0)
        return Result<void>::success();
    const QString reason = error.isEmpty() ? lastSystemError() : error;
    ::unlink(temporary.constData());
    return Result<void>::failure(reason);
}

void removeStaleTemporaries(const QString& path)
{
    const QFileInfo file(finalPath(path));
    const QString prefix = temporaryPrefix(file);
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-kStaleAfterSeconds);
    const QFileInfoList candidates
        = QDir(file.absolutePath()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates) {
        if (isTemporaryName(candidate.fileName(), prefix) && candidate.lastModified().toUTC() < staleBefore)
            QFile::remove(candidate.absoluteFilePath());
    }
}

} // namespace AtomicSave
