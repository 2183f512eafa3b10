#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

// A command line from a key binding or a desktop entry reaches the launcher
// without a shell, so `~` arrives as it was typed. Only a leading `~` or `~/`
// means the home folder, as in the slot boxes; `~user` and a `~` further on
// are names like any other.
QString withHomeExpanded(const QString& folder, const QProcessEnvironment& environment)
{
    if (folder != QLatin1String("~") && !folder.startsWith(QLatin1String("~/")))
        return folder;
    return environment.value(QStringLiteral("HOME"), QDir::homePath()) + folder.mid(1);
}

} // namespace

QString DataFolder::userConfigFolder(const QProcessEnvironment& environment)
{
    QString base = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (!QDir::isAbsolutePath(base))
        base = QDir(environment.value(QStringLiteral("HOME"), QDir::homePath())).filePath(QStringLiteral(".config"));
    return QDir(base).filePath(QStringLiteral("dockrunner"));
}

DataFolder DataFolder::prepare(const CommandLine& commandLine, const QProcessEnvironment& environment,
                               const QString& workingFolder)
{
    DataFolder folder;
    QString wanted;
    switch (commandLine.folderChoice()) {
    case DataFolderChoice::WorkingFolder:
        // A working folder removed under the launcher has no canonical path;
        // it stays the folder the files are looked for in, as it always was.
        folder.m_path = QFileInfo(workingFolder).canonicalFilePath();
        if (folder.m_path.isEmpty())
            folder.m_path = workingFolder;
        return folder;
    case DataFolderChoice::Given:
        wanted = QDir(workingFolder).absoluteFilePath(withHomeExpanded(commandLine.folder(), environment));
        break;
    case DataFolderChoice::UserConfig:
        wanted = userConfigFolder(environment);
        break;
    }
    const QFileInfo existing(wanted);
    folder.m_wanted = wanted;
    if (existing.exists() && !existing.isDir()) {
        folder.m_problem = Problem::NotAFolder;
        return folder;
    }
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(wanted).toStdString(), error);
    if (error) {
        folder.m_problem = Problem::CannotCreate;
        folder.m_reason = QString::fromLocal8Bit(error.message());
        return folder;
    }
    folder.m_path = QFileInfo(wanted).canonicalFilePath();
    return folder;
}

QString DataFolder::error() const
{
    switch (m_problem) {
    case Problem::None:
        break;
    case Problem::NotAFolder:
        return QCoreApplication::translate("DataFolder", "Cannot use %1 as the data folder: it is not a folder.")
            .arg(m_wanted);
    case Problem::CannotCreate:
        return QCoreApplication::translate("DataFolder", "Cannot create the data folder %1: %2.").arg(m_wanted, m_reason);
    }
    return {};
}
