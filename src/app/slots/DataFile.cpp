#include "DataFile.h"

#include "files/AtomicSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens a regular file for reading. Without O_NONBLOCK a FIFO under the data
// file's name would hold the launcher in open() until someone writes to it;
// a device or socket is no data file either.
bool openRegularFile(QFile& file, const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    return file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

} // namespace

DataFile::DataFile(const QString& folder, const QString& name)
    : m_folder(folder)
    , m_name(name)
{
}

QString DataFile::path() const
{
    return QDir(m_folder).filePath(m_name);
}

Result<QByteArray> DataFile::load()
{
    QFile file;
    const bool opened = openRegularFile(file, path());
    QByteArray bytes;
    if (opened)
        bytes = file.readAll();
    if (!opened || file.error() != QFileDevice::NoError) {
        // Whether the file is there decides what the save may do with it.
        m_state = QFileInfo::exists(path()) ? LoadState::Unreadable : LoadState::Missing;
        return Result<QByteArray>::failure(QCoreApplication::translate("DataFile", "Cannot open file %1").arg(m_name));
    }
    m_state = LoadState::Loaded;
    return Result<QByteArray>::success(bytes);
}

Result<void> DataFile::save(const QByteArray& bytes)
{
    if (m_state == LoadState::Unreadable) {
        return Result<void>::failure(QCoreApplication::translate("DataFile",
            "%1 was not saved: it could not be read when Dockrunner started, "
            "so it is left as it was")
                                         .arg(m_name));
    }
    if (AtomicSave::replace(path(), bytes).failed())
        return Result<void>::failure(QCoreApplication::translate("DataFile", "Cannot create file %1").arg(m_name));
    AtomicSave::removeStaleTemporaries(path());
    return Result<void>::success();
}
