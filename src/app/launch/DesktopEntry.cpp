// GIO's headers first: Qt's keyword macros would break them.
#include <gio/gdesktopappinfo.h>

#include "GioLibrary.h"

#include "DesktopEntry.h"
#include "InheritedDescriptors.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <unistd.h>

// Owns one reference to the GDesktopAppInfo and drops it on destruction; copying is deleted so
// that the reference is dropped once. It holds the GioLibrary by reference, so that object must
// outlive it.
struct DesktopEntry::Info {
    Info(const GioLibrary& gio, GDesktopAppInfo* app)
        : gio(gio)
        , app(app)
    {
    }
    ~Info() { gio.objectUnref(app); }
    Info(const Info&) = delete;
    Info& operator=(const Info&) = delete;

    // The GDesktopAppInfo instance is also a GAppInfo, which the generic GAppInfo calls take.
    GAppInfo* appInfo() const { return reinterpret_cast<GAppInfo*>(app); }

    const GioLibrary& gio;
    GDesktopAppInfo* app;
};

namespace {

// The group every key of a desktop entry is read from.
constexpr const char* kGroup = "Desktop Entry";

// Takes ownership of a GLib-allocated UTF-8 string: converts it, then frees it.
QString takeString(const GioLibrary& gio, char* text)
{
    QString result = QString::fromUtf8(text);
    gio.free(text);
    return result;
}

// Frees the error after copying its message; a null error gives a generic text.
QString takeError(const GioLibrary& gio, GError* error)
{
    QString message
        = error ? QString::fromUtf8(error->message) : QCoreApplication::translate("DesktopEntry", "unknown error");
    if (error)
        gio.errorFree(error);
    return message;
}

// The program an Exec line starts, as GIO reads it, when it is not installed:
// GIO then does not take the entry.
QString missingProgram(const GioLibrary& gio, const QString& exec)
{
    // The Exec line is split into words as GIO splits it; an unparsable or empty line yields an
    // empty name, meaning no missing program is known.
    char** argv = nullptr;
    if (!gio.shellParseArgv(exec.toUtf8().constData(), nullptr, &argv, nullptr) || !argv || !argv[0]) {
        gio.strfreev(argv);
        return {};
    }
    // With Exec=foo --bar and no foo on PATH, nothing is found and "foo" is returned; a found
    // program gives an empty result.
    char* found = gio.findProgramInPath(argv[0]);
    const QString program = found ? QString() : QString::fromUtf8(argv[0]);
    gio.free(found);
    gio.strfreev(argv);
    return program;
}

// GIO says only that it could not take the file; its keys say why.
QString whyNotAnApplication(const GioLibrary& gio, const QByteArray& path)
{
    // The checks run from the file as a whole down to single keys, and the first one that fails
    // gives the reason: a file with Type=Link and no Hidden key yields "the entry is not an
    // application's (Type=Link)". A non-empty TryExec is taken as the reason without looking the
    // program up, since this runs only after GIO refused the file.
    const QString shown = QFile::decodeName(path);
    GKeyFile* keys = gio.keyFileNew();
    GError* error = nullptr;
    QString reason;
    auto key = [&](const char* name) { return takeString(gio, gio.keyFileGetString(keys, kGroup, name, nullptr)); };
    if (!gio.keyFileLoadFromFile(keys, path.constData(), G_KEY_FILE_NONE, &error))
        reason = QCoreApplication::translate("DesktopEntry", "it is not a valid desktop entry: %1")
                     .arg(takeError(gio, error));
    else if (!gio.keyFileHasKey(keys, kGroup, "Type", nullptr))
        reason = QCoreApplication::translate(
            "DesktopEntry", "it is not a valid desktop entry: it has no [Desktop Entry] group with a Type");
    else if (key("Hidden") == QLatin1String("true"))
        reason = QCoreApplication::translate("DesktopEntry", "the entry is hidden (Hidden=true), as good as deleted");
    else if (key("Type") != QLatin1String("Application"))
        reason = QCoreApplication::translate("DesktopEntry", "the entry is not an application's (Type=%1)")
                     .arg(key("Type"));
    else if (!key("TryExec").isEmpty())
        reason = QCoreApplication::translate("DesktopEntry", "the program it needs (TryExec=%1) is not installed")
                     .arg(key("TryExec"));
    else if (key("Exec").isEmpty())
        reason = QCoreApplication::translate("DesktopEntry", "the entry has no Exec line");
    else if (const QString program = missingProgram(gio, key("Exec")); !program.isEmpty())
        reason = QCoreApplication::translate("DesktopEntry", "the program it runs (%1) is not installed").arg(program);
    else
        reason = QCoreApplication::translate("DesktopEntry", "GIO cannot read it as an application");
    // Freed on every branch, after the last key has been read.
    gio.keyFileFree(keys);
    return QCoreApplication::translate("DesktopEntry", "Cannot start the desktop entry \"%1\": %2.").arg(shown, reason);
}

// Runs in the started process between fork and exec: async-signal-safe calls only.
struct ChildSetup {
    const char* folder; // null: the entry's own Path, where GIO has gone already
};

// The started program gets an empty signal mask and default SIGPIPE instead of the launcher's, and
// a session of its own.
void setUpChild(gpointer data)
{
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    ::setsid();
    // Points at the ChildSetup on launch's stack, which lives until the launch call has returned.
    const auto* setup = static_cast<const ChildSetup*>(data);
    // GLib cannot report a failure from here; the folder was checked before.
    if (setup->folder) {
        // The result is ignored, as nothing can be reported from here.
        [[maybe_unused]] const int entered = ::chdir(setup->folder);
    }
    // Descriptors are only marked, so they close when the exec succeeds.
    markInheritedDescriptorsCloseOnExec();
}

// The launch context starts from the launcher's own environment: it becomes
// exactly the started program's, as bytes.
void setEnvironment(const GioLibrary& gio, GAppLaunchContext* context, const Environment& environment)
{
    // First unsets every name the launcher has that the target lacks: with FOO=1 here and no FOO
    // in the target, FOO is unset.
    for (char** entry = environ; entry && *entry; ++entry) {
        // The name is the text before the first '='.
        const QByteArray name = QByteArray(*entry).split('=').value(0);
        if (!environment.contains(name))
            gio.appLaunchContextUnsetenv(context, name.constData());
    }
    // Then sets every target entry, overriding inherited values; "A=b=c" sets A to "b=c", as only
    // the first '=' splits.
    for (const QByteArray& entry : environment.entries()) {
        const qsizetype equals = entry.indexOf('=');
        gio.appLaunchContextSetenv(context, entry.left(equals).constData(), entry.constData() + equals + 1);
    }
}

} // namespace

// An empty error means the entry is valid. In the shown paths a null info always comes with a
// non-empty message.
DesktopEntry::DesktopEntry(std::unique_ptr<Info> info, QString error)
    : m_info(std::move(info))
    , m_error(std::move(error))
{
}

// Defaulted here, where Info is complete, as the unique_ptr's deleter needs it.
DesktopEntry::DesktopEntry(DesktopEntry&&) noexcept = default;
DesktopEntry& DesktopEntry::operator=(DesktopEntry&&) noexcept = default;
DesktopEntry::~DesktopEntry() = default;

// Returns an entry that carries either GIO's application info, a message why it cannot start, or
// both.
DesktopEntry DesktopEntry::load(const QByteArray& pathOrId)
{
    const QString shown = QFile::decodeName(pathOrId);
    const char* loadError = nullptr;
    // GIO is loaded at run time; on failure loadError names the cause.
    const GioLibrary* gio = GioLibrary::get(&loadError);
    if (!gio) {
        return {nullptr,
            QCoreApplication::translate(
                "DesktopEntry", "Cannot read the desktop entry \"%1\": GIO cannot be loaded: %2.")
                .arg(shown, QString::fromLocal8Bit(loadError))};
    }
    GDesktopAppInfo* app = nullptr;
    // "./foo.desktop" is read as a path, "foo.desktop" as an id to look up.
    if (pathOrId.contains('/')) {
        // Readability is checked first, so a missing file gets its own message rather than a
        // key-file diagnosis.
        if (::access(pathOrId.constData(), R_OK) != 0)
            return {nullptr,
                QCoreApplication::translate(
                    "DesktopEntry", "Cannot start the desktop entry \"%1\": there is no such file.")
                    .arg(shown)};
        app = gio->desktopAppInfoNewFromFilename(pathOrId.constData());
        // GIO gives no reason for refusing a file, so the keys are read again to find one.
        if (!app)
            return {nullptr, whyNotAnApplication(*gio, pathOrId)};
    } else {
        app = gio->desktopAppInfoNew(pathOrId.constData());
        if (!app) {
            return {nullptr,
                QCoreApplication::translate("DesktopEntry",
                    "Cannot find the desktop entry \"%1\" in the applications folders of "
                    "XDG_DATA_HOME and XDG_DATA_DIRS (a hidden entry, or one whose program "
                    "is not installed, counts as none).")
                    .arg(shown)};
        }
    }
    // The reference is taken over here so that it is released on every later path.
    auto info = std::make_unique<Info>(*gio, app);
    QString error;
    // An entry GIO accepted can still be hidden or lack an Exec line; it is returned with its info
    // and an error, so name() and the like still work while isValid() is false.
    if (gio->desktopAppInfoGetIsHidden(app))
        error = QCoreApplication::translate("DesktopEntry",
            "Cannot start the desktop entry \"%1\": the entry is hidden (Hidden=true), as good as "
            "deleted.")
                    .arg(shown);
    else if (const char* exec = gio->appInfoGetCommandline(info->appInfo()); !exec || !*exec)
        error = QCoreApplication::translate(
            "DesktopEntry", "Cannot start the desktop entry \"%1\": the entry has no Exec line.")
                    .arg(shown);
    return {std::move(info), error};
}

DesktopEntry DesktopEntry::forProgram(const QByteArray& program)
{
    const GioLibrary* gio = GioLibrary::get();
    // The base name: "/usr/bin/gedit" gives "gedit"; a trailing '/' gives an empty name and no
    // entry.
    const QByteArray wanted = program.mid(program.lastIndexOf('/') + 1);
    if (!gio || wanted.isEmpty())
        return {nullptr,
            QCoreApplication::translate("DesktopEntry", "No desktop entry runs \"%1\".")
                .arg(QFile::decodeName(program))};
    GList* all = gio->appInfoGetAll();
    GDesktopAppInfo* found = nullptr;
    // Walks every installed application and stops after the first match.
    for (GList* item = all; item && !found; item = item->next) {
        auto* app = static_cast<GDesktopAppInfo*>(item->data);
        const QByteArray executable = gio->appInfoGetExecutable(reinterpret_cast<GAppInfo*>(app));
        char* tryExec = gio->desktopAppInfoGetString(app, "TryExec");
        const QByteArray tried = tryExec ? QByteArray(tryExec) : QByteArray();
        gio->free(tryExec);
        for (const QByteArray& named : {executable, tried}) {
            // Both Exec's program and TryExec are compared by base name, so Exec=/usr/bin/gedit
            // matches "gedit".
            if (!named.isEmpty() && named.mid(named.lastIndexOf('/') + 1) == wanted && !found)
                found = static_cast<GDesktopAppInfo*>(gio->objectRef(app));
        }
    }
    // Unreferences every listed application; the found one survives through the extra reference.
    gio->listFreeFull(all, gio->objectUnref);
    if (!found)
        return {nullptr,
            QCoreApplication::translate("DesktopEntry", "No desktop entry runs \"%1\".")
                .arg(QFile::decodeName(program))};
    return {std::make_unique<Info>(*gio, found), QString()};
}

QString DesktopEntry::name() const
{
    // An entry without info has no name, command line, icon or file name.
    return m_info ? QString::fromUtf8(m_info->gio.appInfoGetName(m_info->appInfo())) : QString();
}

QString DesktopEntry::commandLine() const
{
    return m_info ? QString::fromUtf8(m_info->gio.appInfoGetCommandline(m_info->appInfo())) : QString();
}

QString DesktopEntry::iconName() const
{
    if (!m_info)
        return {};
    GIcon* icon = m_info->gio.appInfoGetIcon(m_info->appInfo());
    // The icon serialised as text, freed after conversion.
    return icon ? takeString(m_info->gio, m_info->gio.iconToString(icon)) : QString();
}

QByteArray DesktopEntry::fileName() const
{
    return m_info ? QByteArray(m_info->gio.desktopAppInfoGetFilename(m_info->app)) : QByteArray();
}

Result<void> DesktopEntry::launch(const QByteArray& folder, const Environment& environment,
                                  const QList<QUrl>& documents) const
{
    // An invalid entry fails with the message kept from loading.
    if (!isValid())
        return Result<void>::failure(m_error);
    const GioLibrary& gio = m_info->gio;
    // With a Path key the child stays where GIO has put it; otherwise it enters `folder`, whose
    // bytes outlive the launch call.
    const bool hasPath = !takeString(gio, gio.desktopAppInfoGetString(m_info->app, "Path")).isEmpty();
    ChildSetup setup{hasPath ? nullptr : folder.constData()};
    GAppLaunchContext* context = gio.appLaunchContextNew();
    setEnvironment(gio, context, environment);
    // GIO gives the Exec line's %f and %F the local path of a file:// address.
    QList<QByteArray> uris;
    for (const QUrl& document : documents)
        uris << document.toEncoded();
    GList* uriList = nullptr;
    // The list points into the bytes held by uris, which stay alive until the list is freed after
    // the launch.
    for (QByteArray& uri : uris)
        uriList = gio.listAppend(uriList, uri.data());
    GError* error = nullptr;
    // Without G_SPAWN_DO_NOT_REAP_CHILD GLib starts the program from an
    // intermediate process that it reaps at once: the program is init's
    // child, never a zombie of the launcher's.
    const bool started = gio.desktopAppInfoLaunchUrisAsManager(m_info->app, uriList, context, G_SPAWN_SEARCH_PATH,
                                                               setUpChild, &setup, nullptr, nullptr, &error);
    // Frees the list nodes only; the strings belong to uris.
    gio.listFree(uriList);
    gio.objectUnref(context);
    if (started)
        return Result<void>::success();
    // The failure message names the entry and GIO's error, or a generic text when GIO gave none.
    return Result<void>::failure(
        QCoreApplication::translate("DesktopEntry", "Cannot start \"%1\": %2.").arg(name(), takeError(gio, error)));
}
