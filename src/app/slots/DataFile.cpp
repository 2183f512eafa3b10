#include "DataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

DataFile::DataFile(const QString& folder, const QString& name)
    : m_folder(folder)
    , m_name(name)
{
}

QString DataFile::path() const
{
    return QDir(m_folder).filePath(m_name);
}

DataFile::Read DataFile::load()
{
    QFile file(path());
    const bool opened = file.open(QIODevice::ReadOnly);
    Read read;
    if (opened)
        read.bytes = file.readAll();
    if (!opened || file.error() != QFileDevice::NoError) {
        // Whether the file is there decides what the save may do with it.
        m_state = QFileInfo::exists(path()) ? LoadState::Unreadable : LoadState::Missing;
        return {QByteArray(), QStringLiteral("Cannot open file %1").arg(m_name)};
    }
    m_state = LoadState::Loaded;
    return read;
}

QString DataFile::save(const QByteArray& bytes)
{
    if (m_state == LoadState::Unreadable) {
        return QStringLiteral("%1 was not saved: it could not be read when Dockrunner started, "
                              "so it is left as it was")
            .arg(m_name);
    }
    // Unbuffered: QSaveFile takes no notice of a write that fails while its
    // buffer is flushed on commit, and would put a cut file in place.
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size()
        || !file.commit())
        return QStringLiteral("Cannot create file %1").arg(m_name);
    return {};
}
