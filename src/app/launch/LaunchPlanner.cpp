/*
 * Turns a LaunchRequest into a LaunchPlan. plan() runs planAlone() and then adds any documents
 * with withDocuments(). planAlone() settles the working folder and hands over to planWhole(),
 * which tries these in order: a desktop entry recognised by its ending, the whole text as typed
 * and then as expanded (as an existing file or a program on PATH), a desktop tool name, and last
 * of all the text split into words. Each file check runs stat and access on byte paths, and each
 * failure carries a translated message saying where the planner looked.
 */
#include "LaunchPlanner.h"

#include "DesktopTools.h"
#include "LaunchRequest.h"
#include "address/AddressScheme.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Planned = Result<LaunchPlan>;

// A scheme of two characters at least, so that a Windows drive
// ("c:\windows") is a file.
bool startsWithScheme(const QString& text)
{
    return schemeLength(text) >= 2;
}

// Lookups are made on the bytes themselves: a name that came from the
// environment need not be text, and a detour through QString would change it.
enum class FileType { Missing, Folder, Program, Other };

FileType fileType(const QByteArray& path)
{
    // stat follows symbolic links, so a link to an executable counts as a Program. Any stat
    // failure, including a permission error on a parent folder, reads as Missing.
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        return FileType::Missing;
    if (S_ISDIR(info.st_mode))
        return FileType::Folder;
    return S_ISREG(info.st_mode) && ::access(path.constData(), X_OK) == 0 ? FileType::Program : FileType::Other;
}

QByteArray inFolder(const QByteArray& folder, const QByteArray& name)
{
    // Examples: folder "/home/u" with name "bin/x" gives "/home/u/bin/x"; folder "/" with name "x"
    // gives "/x", with no doubled slash.
    if (name.startsWith('/'))
        return name;
    if (name.isEmpty())
        return folder;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QString text(const QByteArray& bytes)
{
    // decodeName is the inverse of the QFile::encodeName used for paths elsewhere here.
    return QFile::decodeName(bytes);
}

QString cannotFind(const QString& file, const QString& whereLooked)
{
    return QCoreApplication::translate("LaunchPlanner",
        "Cannot find \"%1\". Looked %2. Make sure you typed the name correctly, "
        "and then try again.")
        .arg(file, whereLooked);
}

} // namespace

// m_context is declared before m_commandLine, so the command line is built from the moved-in
// context rather than from the moved-from parameter.
LaunchPlanner::LaunchPlanner(Context context)
    : m_context(std::move(context))
    , m_commandLine(m_context.environment, m_context.homeFolder)
{
}

bool LaunchPlanner::isAddress(const QString& file)
{
    // StrictMode parsing rejects malformed addresses, so such text is looked up as a file instead.
    return startsWithScheme(file) && QUrl(file, QUrl::StrictMode).isValid();
}

Result<LaunchPlan> LaunchPlanner::plan(const LaunchRequest& request) const
{
    return withDocuments(planAlone(request), request);
}

Result<LaunchPlan> LaunchPlanner::withDocuments(Result<LaunchPlan> planned, const LaunchRequest& request)
{
    // With no documents, or with a failed plan, the plan passes through unchanged.
    if (request.documents.isEmpty() || planned.failed())
        return planned;
    LaunchPlan plan = std::move(planned).value();
    if (auto* start = std::get_if<StartProgram>(&plan)) {
        for (const QUrl& document : request.documents)
            start->arguments << (document.isLocalFile() ? QFile::encodeName(document.toLocalFile()) : document.toEncoded());
    } else if (auto* entry = std::get_if<StartEntry>(&plan)) {
        entry->documents = request.documents;
    } else {
        // Dropping documents on something that opens a URL fails the request rather than ignoring
        // the documents.
        return Planned::failure(
            QStringLiteral("\"%1\" opens a document or an address: nothing can be opened with it.").arg(request.file));
    }
    return Planned::success(std::move(plan));
}

Result<LaunchPlan> LaunchPlanner::planAlone(const LaunchRequest& request) const
{
    const QString& file = request.file;
    if (file.isEmpty())
        return Planned::failure(QCoreApplication::translate("LaunchPlanner", "There is no file name to open."));
    if (isAddress(file))
        return Planned::success(OpenUrl{QUrl(file, QUrl::StrictMode)});

    // When the request names no folder, the home folder is the working folder.
    QByteArray folder = m_context.homeFolder;
    if (request.folder) {
        // The named folder is expanded ($NAME, ~) and resolved against currentFolder. An empty
        // name therefore means currentFolder itself.
        const QByteArray named = m_commandLine.expand(*request.folder);
        folder = inFolder(m_context.currentFolder, named);
        // A named folder that is missing or is not a directory fails the whole request.
        if (fileType(folder) != FileType::Folder) {
            return Planned::failure(
                QCoreApplication::translate("LaunchPlanner", "Cannot open \"%1\": the folder \"%2\" does not exist.")
                    .arg(file, text(named)));
        }
    }
    return planWhole(file, folder, request.folder.has_value());
}

// A whole text that names a file or a program comes first, so that a name
// with blanks in it is never split into words: the text as it stands (a name
// may hold a '$'), then as it expands.
Result<LaunchPlan> LaunchPlanner::planWhole(const QString& file, const QByteArray& folder, bool folderNamed) const
{
    // Example: "~/apps/x.desktop" expands to the home folder followed by "/apps/x.desktop".
    const QByteArray expanded = m_commandLine.expand(file);
    // The ending is checked before any existence check, so such a name is never run as a program
    // or split into words.
    if (expanded.endsWith(".desktop"))
        return Planned::success(planEntry(expanded, folder, folderNamed));
    // The literal text comes first, so a file actually named with a '$' wins over the expansion of
    // that '$'.
    for (const QByteArray& whole : {QFile::encodeName(file), expanded}) {
        if (std::optional<LaunchPlan> found = planExisting(whole, folder, folderNamed))
            return Planned::success(*found);
    }
    // Tool names are tried only when nothing existing matched, so a real program of that name on
    // PATH takes precedence.
    if (const DesktopTool* tool = findDesktopTool(file))
        return planTool(*tool, file, folder);
    return planWords(file, folder, folderNamed);
}

std::optional<LaunchPlan> LaunchPlanner::planExisting(const QByteArray& whole, const QByteArray& folder,
                                                      bool folderNamed) const
{
    // A name with a slash is looked up only relative to the folder. A bare name is looked up in a
    // named folder first and then on PATH. An empty name finds nothing.
    if (whole.contains('/')) {
        const QByteArray path = inFolder(folder, whole);
        if (fileType(path) != FileType::Missing)
            return planFound(path, folder);
    } else if (!whole.isEmpty()) {
        if (folderNamed && fileType(inFolder(folder, whole)) != FileType::Missing)
            return planFound(inFolder(folder, whole), folder);
        // Whatever is found on PATH is started, never opened.
        if (const std::optional<QByteArray> program = findOnPath(whole))
            return StartProgram{*program, {}, folder};
    }
    return std::nullopt;
}

// A desktop entry names itself by its ending: a path, one in the slot's
// folder, or else a desktop-file id for the desktop's own lookup.
LaunchPlan LaunchPlanner::planEntry(const QByteArray& entry, const QByteArray& folder, bool folderNamed) const
{
    const QByteArray inSlotFolder = inFolder(folder, entry);
    // A path, or a bare name that exists in a named folder, becomes a path in that folder.
    // Anything else is passed on as a desktop-file id.
    if (entry.contains('/') || (folderNamed && fileType(inSlotFolder) != FileType::Missing))
        return StartEntry{inSlotFolder, folder, {}};
    return StartEntry{entry, folder, {}};
}

Result<LaunchPlan> LaunchPlanner::planWords(const QString& file, const QByteArray& folder, bool folderNamed) const
{
    // scan() fails only on an unclosed double quote. The user then reads, for example: Cannot
    // start "x": a double quote is not closed.
    const Result<QList<QByteArray>> split = m_commandLine.split(file);
    if (split.failed())
        return Planned::failure(
            QCoreApplication::translate("LaunchPlanner", "Cannot start \"%1\": %2.").arg(file, split.error()));
    const QList<QByteArray>& words = split.value();
    // value(0) yields an empty name when there are no words (text that is only blanks), and
    // findProgram rejects an empty name.
    const QByteArray name = words.value(0);
    if (const std::optional<QByteArray> program = findProgram(name, folder, folderNamed))
        return Planned::success(StartProgram{*program, words.mid(1), folder});
    // The message mirrors findProgram's search order, so it names exactly the places that were
    // searched.
    const QString whereLooked = name.contains('/')
        ? QCoreApplication::translate("LaunchPlanner", "for \"%1\"").arg(text(inFolder(folder, name)))
        : folderNamed
        ? QCoreApplication::translate("LaunchPlanner", "in the folder \"%1\" and on PATH").arg(text(folder))
        : QCoreApplication::translate("LaunchPlanner", "on PATH");
    return Planned::failure(cannotFind(text(name), whereLooked));
}

LaunchPlan LaunchPlanner::planFound(const QByteArray& path, const QByteArray& folder) const
{
    // An executable regular file is started. A folder, a document or a non-executable file is
    // opened with its default application.
    if (fileType(path) == FileType::Program)
        return StartProgram{path, {}, folder};
    return OpenUrl{QUrl::fromLocalFile(text(path))};
}

Result<LaunchPlan> LaunchPlanner::planTool(const DesktopTool& tool, const QString& file, const QByteArray& folder) const
{
    if (tool.preferred == DesktopTool::Preferred::DefaultFileManager && m_context.hasDefaultFileManager
        && m_context.hasDefaultFileManager()) {
        return Planned::success(OpenUrl{QUrl::fromLocalFile(text(m_context.homeFolder))});
    }
    QList<QByteArray> arguments;
    if (tool.argument == DesktopTool::Argument::HomeFolder)
        arguments << m_context.homeFolder;
    QStringList tried;
    for (const std::string_view name : tool.programs) {
        // An empty name ends the list, and no later names are tried.
        if (name.empty())
            break;
        tried << QString::fromLatin1(name.data(), qsizetype(name.size()));
        // The first name found on PATH wins, so the order of tool.programs is the order of
        // preference.
        if (const std::optional<QByteArray> program = findOnPath(QByteArray(name.data(), qsizetype(name.size()))))
            return Planned::success(StartProgram{*program, arguments, folder});
    }
    return Planned::failure(QCoreApplication::translate(
        "LaunchPlanner", "No program is installed to stand in for \"%1\". Looked on PATH for: %2.")
                                .arg(file, tried.join(QStringLiteral(", "))));
}

std::optional<QByteArray> LaunchPlanner::findProgram(const QByteArray& name, const QByteArray& folder,
                                                     bool folderNamed) const
{
    if (name.isEmpty())
        return std::nullopt;
    // With a slash, only the path in the folder counts. For a bare name in a named folder, the
    // folder is tried first and then PATH.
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
    // The program and its arguments are shown with quoting where a word needs it.
    if (const auto* start = std::get_if<StartProgram>(&plan))
        return SlotCommandLine::join(QList<QByteArray>{start->program} + start->arguments);
    if (const auto* entry = std::get_if<StartEntry>(&plan))
        return QCoreApplication::translate("LaunchPlanner", "the desktop entry %1").arg(text(entry->pathOrId));
    return QCoreApplication::translate("LaunchPlanner", "opens %1")
        .arg(std::get<OpenUrl>(plan).url.toDisplayString(QUrl::PreferLocalFile));
}
