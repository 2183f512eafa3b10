#include "LaunchPlanner.h"

#include "DesktopTools.h"
#include "LaunchRequest.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString cannotFind(const QString& file, const QString& whereLooked)
{
    return QStringLiteral("Cannot find \"%1\". Looked %2. Make sure you typed the name correctly, "
                          "and then try again.")
        .arg(file, whereLooked);
}

} // namespace

LaunchPlanner::LaunchPlanner(Context context)
    : m_context(std::move(context))
{
}

bool LaunchPlanner::isAddress(const QString& file)
{
    // Two letters at least, so that a Windows drive ("c:\windows") is a file.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(file).hasMatch() && QUrl(file, QUrl::StrictMode).isValid();
}

LaunchPlan LaunchPlanner::plan(const LaunchRequest& request) const
{
    const QString& file = request.file;
    if (request.verb != QLatin1String("open"))
        return LaunchPlan::fail(QStringLiteral("Cannot \"%1\" \"%2\": only opening is supported.").arg(request.verb, file));
    if (file.isEmpty())
        return LaunchPlan::fail(QStringLiteral("There is no file name to open."));
    if (isAddress(file))
        return LaunchPlan::open(QUrl(file, QUrl::StrictMode));

    const QDir current(m_context.currentFolder);
    QString folder = m_context.homeFolder;
    if (request.folder) {
        folder = current.absoluteFilePath(*request.folder);
        if (!QFileInfo(folder).isDir()) {
            return LaunchPlan::fail(QStringLiteral("Cannot open \"%1\": the folder \"%2\" does not exist.")
                                        .arg(file, *request.folder));
        }
    }

    if (file.contains(QLatin1Char('/'))) {
        const QString path = QDir(folder).absoluteFilePath(file);
        return QFileInfo::exists(path) ? planFound(path, folder)
                                       : LaunchPlan::fail(cannotFind(file, QStringLiteral("for \"%1\"").arg(path)));
    }
    if (request.folder) {
        const QString inFolder = QDir(folder).filePath(file);
        if (QFileInfo::exists(inFolder))
            return planFound(inFolder, folder);
    }
    if (const std::optional<QString> program = findOnPath(file))
        return LaunchPlan::start(*program, {}, folder);
    if (const DesktopTool* tool = findDesktopTool(file))
        return planTool(*tool, file, folder);
    const QString whereLooked = request.folder
        ? QStringLiteral("in the folder \"%1\" and on PATH").arg(folder)
        : QStringLiteral("on PATH");
    return LaunchPlan::fail(cannotFind(file, whereLooked));
}

LaunchPlan LaunchPlanner::planFound(const QString& path, const QString& folder) const
{
    const QFileInfo info(path);
    if (info.isFile() && info.isExecutable())
        return LaunchPlan::start(info.absoluteFilePath(), {}, folder);
    return LaunchPlan::open(QUrl::fromLocalFile(info.absoluteFilePath()));
}

LaunchPlan LaunchPlanner::planTool(const DesktopTool& tool, const QString& file, const QString& folder) const
{
    if (tool.preferred == DesktopTool::Preferred::DefaultFileManager && m_context.hasDefaultFileManager
        && m_context.hasDefaultFileManager()) {
        return LaunchPlan::open(QUrl::fromLocalFile(m_context.homeFolder));
    }
    QStringList arguments;
    if (tool.argument == DesktopTool::Argument::HomeFolder)
        arguments << m_context.homeFolder;
    QStringList tried;
    for (const std::string_view name : tool.programs) {
        if (name.empty())
            break;
        tried << QString::fromLatin1(name.data(), qsizetype(name.size()));
        if (const std::optional<QString> program = findOnPath(tried.last()))
            return LaunchPlan::start(*program, arguments, folder);
    }
    return LaunchPlan::fail(QStringLiteral("No program is installed to stand in for \"%1\". Looked on PATH for: %2.")
                                .arg(file, tried.join(QStringLiteral(", "))));
}

std::optional<QString> LaunchPlanner::findOnPath(const QString& name) const
{
    // Empty PATH entries would mean the launcher's own folder: not searched.
    const QStringList folders = m_context.searchPath.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        const QFileInfo info(QDir(folder).filePath(name));
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return std::nullopt;
}
