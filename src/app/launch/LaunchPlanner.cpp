#include "LaunchPlanner.h"

#include "DesktopTools.h"
#include "LaunchRequest.h"

#include <QFile>
#include <QUrl>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A letter, then letters, digits, "+", "." or "-", then ":"; two characters
// at least before the colon, so that a Windows drive ("c:\windows") is a
// file. Checked by hand: a regular expression would load and compile the
// expression engine for this alone, at start-up.
bool startsWithScheme(const QString& text)
{
    const auto inScheme = [](QChar c) {
        return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'.' || c == u'-';
    };
    const qsizetype colon = text.indexOf(u':');
    return colon >= 2 && isAsciiLetter(text.front()) && std::all_of(text.cbegin() + 1, text.cbegin() + colon, inScheme);
}

// Lookups are made on the bytes themselves: a name that came from the
// environment need not be text, and a detour through QString would change it.
enum class FileType { Missing, Folder, Program, Other };

FileType fileType(const QByteArray& path)
{
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        return FileType::Missing;
    if (S_ISDIR(info.st_mode))
        return FileType::Folder;
    return S_ISREG(info.st_mode) && ::access(path.constData(), X_OK) == 0 ? FileType::Program : FileType::Other;
}

QByteArray inFolder(const QByteArray& folder, const QByteArray& name)
{
    if (name.startsWith('/'))
        return name;
    if (name.isEmpty())
        return folder;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QString text(const QByteArray& bytes)
{
    return QFile::decodeName(bytes);
}

QString cannotFind(const QString& file, const QString& whereLooked)
{
    return QStringLiteral("Cannot find \"%1\". Looked %2. Make sure you typed the name correctly, "
                          "and then try again.")
        .arg(file, whereLooked);
}

} // namespace

LaunchPlanner::LaunchPlanner(Context context)
    : m_context(std::move(context))
    , m_commandLine(m_context.environment, m_context.homeFolder)
{
}

bool LaunchPlanner::isAddress(const QString& file)
{
    return startsWithScheme(file) && QUrl(file, QUrl::StrictMode).isValid();
}

LaunchPlan LaunchPlanner::plan(const LaunchRequest& request) const
{
    return withDocuments(planAlone(request), request);
}

LaunchPlan LaunchPlanner::withDocuments(LaunchPlan plan, const LaunchRequest& request)
{
    if (request.documents.isEmpty())
        return plan;
    switch (plan.kind) {
    case LaunchPlan::Kind::StartProgram:
        for (const QUrl& document : request.documents)
            plan.arguments << (document.isLocalFile() ? QFile::encodeName(document.toLocalFile()) : document.toEncoded());
        break;
    case LaunchPlan::Kind::StartEntry:
        plan.documents = request.documents;
        break;
    case LaunchPlan::Kind::OpenUrl:
        return LaunchPlan::fail(QStringLiteral("\"%1\" opens a document or an address: nothing can be opened with it.")
                                    .arg(request.file));
    case LaunchPlan::Kind::Fail:
        break;
    }
    return plan;
}

LaunchPlan LaunchPlanner::planAlone(const LaunchRequest& request) const
{
    const QString& file = request.file;
    if (request.verb != QLatin1String("open"))
        return LaunchPlan::fail(QStringLiteral("Cannot \"%1\" \"%2\": only opening is supported.").arg(request.verb, file));
    if (file.isEmpty())
        return LaunchPlan::fail(QStringLiteral("There is no file name to open."));
    if (isAddress(file))
        return LaunchPlan::open(QUrl(file, QUrl::StrictMode));

    QByteArray folder = m_context.homeFolder;
    if (request.folder) {
        const QByteArray named = m_commandLine.expand(*request.folder);
        folder = inFolder(m_context.currentFolder, named);
        if (fileType(folder) != FileType::Folder) {
            return LaunchPlan::fail(
                QStringLiteral("Cannot open \"%1\": the folder \"%2\" does not exist.").arg(file, text(named)));
        }
    }
    return planWhole(file, folder, request.folder.has_value());
}

// What the text meant before it could hold arguments comes first, so that
// every slot that worked before still starts the same program: the text as
// it stands (a name may hold a '$'), then as it expands.
LaunchPlan LaunchPlanner::planWhole(const QString& file, const QByteArray& folder, bool folderNamed) const
{
    const QByteArray expanded = m_commandLine.expand(file);
    if (expanded.endsWith(".desktop"))
        return planEntry(expanded, folder, folderNamed);
    for (const QByteArray& whole : {QFile::encodeName(file), expanded}) {
        if (std::optional<LaunchPlan> found = planExisting(whole, folder, folderNamed))
            return *found;
    }
    if (const DesktopTool* tool = findDesktopTool(file))
        return planTool(*tool, file, folder);
    return planWords(file, folder, folderNamed);
}

std::optional<LaunchPlan> LaunchPlanner::planExisting(const QByteArray& whole, const QByteArray& folder,
                                                      bool folderNamed) const
{
    if (whole.contains('/')) {
        const QByteArray path = inFolder(folder, whole);
        if (fileType(path) != FileType::Missing)
            return planFound(path, folder);
    } else if (!whole.isEmpty()) {
        if (folderNamed && fileType(inFolder(folder, whole)) != FileType::Missing)
            return planFound(inFolder(folder, whole), folder);
        if (const std::optional<QByteArray> program = findOnPath(whole))
            return LaunchPlan::start(*program, {}, folder);
    }
    return std::nullopt;
}

// A desktop entry names itself by its ending: a path, one in the slot's
// folder, or else a desktop-file id for the desktop's own lookup.
LaunchPlan LaunchPlanner::planEntry(const QByteArray& entry, const QByteArray& folder, bool folderNamed) const
{
    const QByteArray inSlotFolder = inFolder(folder, entry);
    if (entry.contains('/') || (folderNamed && fileType(inSlotFolder) != FileType::Missing))
        return LaunchPlan::entry(inSlotFolder, folder);
    return LaunchPlan::entry(entry, folder);
}

LaunchPlan LaunchPlanner::planWords(const QString& file, const QByteArray& folder, bool folderNamed) const
{
    const SlotCommandLine::Words split = m_commandLine.split(file);
    if (split.result.failed())
        return LaunchPlan::fail(QStringLiteral("Cannot start \"%1\": %2.").arg(file, split.result.error()));
    const QByteArray name = split.words.value(0);
    if (const std::optional<QByteArray> program = findProgram(name, folder, folderNamed))
        return LaunchPlan::start(*program, split.words.mid(1), folder);
    const QString whereLooked = name.contains('/')
        ? QStringLiteral("for \"%1\"").arg(text(inFolder(folder, name)))
        : folderNamed ? QStringLiteral("in the folder \"%1\" and on PATH").arg(text(folder))
                      : QStringLiteral("on PATH");
    return LaunchPlan::fail(cannotFind(text(name), whereLooked));
}

LaunchPlan LaunchPlanner::planFound(const QByteArray& path, const QByteArray& folder) const
{
    if (fileType(path) == FileType::Program)
        return LaunchPlan::start(path, {}, folder);
    return LaunchPlan::open(QUrl::fromLocalFile(text(path)));
}

LaunchPlan LaunchPlanner::planTool(const DesktopTool& tool, const QString& file, const QByteArray& folder) const
{
    if (tool.preferred == DesktopTool::Preferred::DefaultFileManager && m_context.hasDefaultFileManager
        && m_context.hasDefaultFileManager()) {
        return LaunchPlan::open(QUrl::fromLocalFile(text(m_context.homeFolder)));
    }
    QList<QByteArray> arguments;
    if (tool.argument == DesktopTool::Argument::HomeFolder)
        arguments << m_context.homeFolder;
    QStringList tried;
    for (const std::string_view name : tool.programs) {
        if (name.empty())
            break;
        tried << QString::fromLatin1(name.data(), qsizetype(name.size()));
        if (const std::optional<QByteArray> program = findOnPath(QByteArray(name.data(), qsizetype(name.size()))))
            return LaunchPlan::start(*program, arguments, folder);
    }
    return LaunchPlan::fail(QStringLiteral("No program is installed to stand in for \"%1\". Looked on PATH for: %2.")
                                .arg(file, tried.join(QStringLiteral(", "))));
}

std::optional<QByteArray> LaunchPlanner::findProgram(const QByteArray& name, const QByteArray& folder,
                                                     bool folderNamed) const
{
    if (name.isEmpty())
        return std::nullopt;
    if (name.contains('/') || folderNamed) {
        const QByteArray path = inFolder(folder, name);
        if (fileType(path) == FileType::Program)
            return path;
        if (name.contains('/'))
            return std::nullopt;
    }
    return findOnPath(name);
}

std::optional<QByteArray> LaunchPlanner::findOnPath(const QByteArray& name) const
{
    // Empty PATH entries would mean the launcher's own folder: not searched.
    const QList<QByteArray> folders = m_context.environment.value("PATH").split(':');
    for (const QByteArray& folder : folders) {
        if (folder.isEmpty())
            continue;
        const QByteArray path = inFolder(folder, name);
        if (fileType(path) == FileType::Program)
            return path;
    }
    return std::nullopt;
}

QString describe(const LaunchPlan& plan)
{
    switch (plan.kind) {
    case LaunchPlan::Kind::StartProgram:
        return SlotCommandLine::join(QList<QByteArray>{plan.program} + plan.arguments);
    case LaunchPlan::Kind::StartEntry:
        return QStringLiteral("the desktop entry %1").arg(text(plan.program));
    case LaunchPlan::Kind::OpenUrl:
        return QStringLiteral("opens %1").arg(plan.url.toDisplayString(QUrl::PreferLocalFile));
    case LaunchPlan::Kind::Fail:
        break;
    }
    return plan.error;
}
