/*
 * Starts desktop entries through LinuxShell and checks what the started program received. Each
 * started program is a recorder that writes its tag, folder, selected environment values and
 * arguments to a marker file, which recorded() reads back. The fixture places the recorder and
 * fake terminals on PATH, and opens a descriptor the child must not inherit. It builds the child
 * environment through ChildEnvironment. The XDG data folders live in one static temporary folder
 * set before any test, so id lookups find only entries written there. The table rows cover valid
 * entries and each kind of error message. Further tests cover lookup by id, dropped documents and
 * the shell's hints and icons.
 */
#include "launch/ChildEnvironment.h"
#include "launch/LaunchRequest.h"
#include "launch/LinuxShell.h"

#include "StartedPrograms.h"
#include "support/FakeReporter.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// GIO reads where desktop-file ids live once, on first use: these are set
// before any test runs.
QTemporaryDir& dataDirs()
{
    // A function-local static is created on first call and lives until the program exits, so the
    // XDG folders outlast every test.
    static QTemporaryDir dir;
    return dir;
}
// A namespace-scope initialiser, so it runs before main starts any test.
const bool kXdgFolders = [] {
    QDir(dataDirs().path()).mkpath(QStringLiteral("share/applications"));
    QDir(dataDirs().path()).mkpath(QStringLiteral("home/applications"));
    // XDG_DATA_DIRS points at share and XDG_DATA_HOME at home, so lookups by id see only entries
    // written under this folder.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dataDirs().filePath(QStringLiteral("share"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataDirs().filePath(QStringLiteral("home"))));
    // An installed application whose entry names its icon.
    writeFile(dataDirs().filePath(QStringLiteral("share/applications/dockrunner-test-iconic.desktop")),
              "[Desktop Entry]\nType=Application\nName=Iconic\nExec=dockrunner-test-iconic %f\n"
              "Icon=accessories-calculator\n");
    // The value is read by AnIdIsFoundInTheApplicationsOfXdgDataDirs, which asserts the
    // initialiser ran.
    return true;
}();

// A desktop entry: its text (<R> the recording program, <D> another folder)
// and the folder and arguments the program gets, or the error.
struct EntryRow {
    // Name of the row, used as the test's name.
    const char* name;
    // Entry text with <R> and <D> still in it; resolve replaces them.
    const char* text;
    const char* folder; // "<F>": the slot's folder, "<D>": the entry's Path
    // Arguments as the recorder prints them, each in brackets; an empty string means none.
    const char* argv;
    const char* error; // <E>: the entry's path
};

class DesktopEntries : public testing::TestWithParam<EntryRow> {
protected:
    DesktopEntries()
    {
        // Makes kLeakedFd an open descriptor in this process; the recorder's "leaked=no" line
        // shows it was not inherited by the child.
        const int devNull = ::open("/dev/null", O_RDONLY);
        ::dup2(devNull, kLeakedFd);
        ::close(devNull);
        // The recorder for the entry's own program is tagged "entry".
        writeRecorder(m_bin.filePath(QStringLiteral("recorder")), QStringLiteral("entry"), out());
        // A terminal of every name GIO may look for, recording instead.
        for (const char* terminal : {"x-terminal-emulator", "xdg-terminal-exec", "kgx", "gnome-terminal",
                                     "mate-terminal", "xfce4-terminal", "tilix", "konsole", "nxterm",
                                     "color-xterm", "rxvt", "dtterm", "xterm"})
            writeRecorder(m_bin.filePath(QString::fromLatin1(terminal)), QString::fromLatin1(terminal), out());
        // GIO looks for the terminal on the launcher's own PATH.
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ":/usr/bin:/bin");
        // DOCKRUNNER_TEST_USER shows ordinary variables reach the child; DESKTOP_AUTOSTART_ID
        // shows launcher-only ones are dropped, read back as "autostart=unset".
        Environment environment;
        environment.set("PATH", QFile::encodeName(m_bin.path()) + ":/usr/bin:/bin");
        environment.set("HOME", QFile::encodeName(m_folder.path()));
        environment.set("DOCKRUNNER_TEST_USER", "kept");
        environment.set("DESKTOP_AUTOSTART_ID", "launcher-only");
        m_environment = ChildEnvironment::withoutLauncherOnly(environment);
    }
    // Closes the descriptor the constructor placed at kLeakedFd.
    ~DesktopEntries() override { ::close(kLeakedFd); }

    QString out() const { return m_markers.filePath(QStringLiteral("ran")); }

    // Replaces each placeholder with its temporary folder or file path; rows and expectations are
    // both passed through it.
    QString resolve(const char* text) const
    {
        return QString::fromUtf8(text)
            .replace(QStringLiteral("<R>"), m_bin.filePath(QStringLiteral("recorder")))
            .replace(QStringLiteral("<D>"), m_other.path())
            .replace(QStringLiteral("<F>"), m_folder.path())
            .replace(QStringLiteral("<E>"), m_entries.filePath(QStringLiteral("app.desktop")));
    }

    void launch(const QString& program)
    {
        // A shell per launch, with an opener whose callback answers false for every address.
        LinuxShell shell(m_errors, m_environment, DesktopOpener{[](const QUrl&) { return false; }, {}});
        shell.execute(LaunchRequest::open(program, m_folder.path()));
    }

    QTemporaryDir m_bin;
    QTemporaryDir m_folder;
    QTemporaryDir m_other;
    QTemporaryDir m_entries;
    QTemporaryDir m_markers;
    Environment m_environment;
    FakeReporter m_errors;
};

TEST_P(DesktopEntries, StartAsTheEntrySaysOrSayWhyNot)
{
    const EntryRow& row = GetParam();
    // An entry run in a terminal is expected to be recorded by the gnome-terminal recorder instead
    // of the entry's own one.
    const bool inTerminal = QByteArray(row.text).contains("Terminal=true");
    const QString path = m_entries.filePath(QStringLiteral("app.desktop"));
    writeFile(path, resolve(row.text).toUtf8());
    launch(path);
    if (row.error) {
        EXPECT_EQ(m_errors.messages, QStringList{resolve(row.error)});
        // Waits so a program started in spite of the error would have time to write its record;
        // then none must exist.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(QFile::exists(out()));
        return;
    }
    EXPECT_EQ(m_errors.messages, QStringList());
    const QStringList record = recorded(out());
    // ASSERT stops the test before indexing when the record is short, printing what was recorded.
    ASSERT_EQ(record.size(), 7) << record.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(record[0], inTerminal ? QStringLiteral("tag=gnome-terminal") : QStringLiteral("tag=entry"));
    // Both folders are compared canonically, so a temporary folder reached through a symlink still
    // matches.
    EXPECT_EQ(record[1], "folder=" + QDir(resolve(row.folder)).canonicalPath());
    EXPECT_EQ(record.mid(3, 3), (QStringList{"autostart=unset", "user=kept", "leaked=no"}));
    EXPECT_EQ(record[6], "argv=" + resolve(row.argv));
    // Every started child must already have been reaped.
    EXPECT_EQ(zombieChildren(), 0);
}

// Field codes with no documents drop out, as the first row's argv shows; in a terminal the
// terminal gets "--" then the entry's command. Error rows give a null folder and argv; success
// rows give a null error.
INSTANTIATE_TEST_SUITE_P(DesktopEntry, DesktopEntries,
    testing::Values(
        EntryRow{"ValidWithFieldCodes",
                 "[Desktop Entry]\nType=Application\nName=Recorder\nExec=<R> --flag \"a b\" %f %U\n", "<F>",
                 "[--flag][a b]", nullptr},
        EntryRow{"PathWinsOverTheSlotsFolder",
                 "[Desktop Entry]\nType=Application\nName=Recorder\nExec=<R>\nPath=<D>\n", "<D>", "", nullptr},
        EntryRow{"TerminalTrue",
                 "[Desktop Entry]\nType=Application\nName=Recorder\nExec=<R> x\nTerminal=true\n", "<F>",
                 "[--][<R>][x]", nullptr},
        EntryRow{"MissingExec", "[Desktop Entry]\nType=Application\nName=Recorder\n", nullptr, nullptr,
                 "Cannot start the desktop entry \"<E>\": the entry has no Exec line."},
        EntryRow{"Hidden", "[Desktop Entry]\nType=Application\nName=Recorder\nExec=<R>\nHidden=true\n", nullptr,
                 nullptr, "Cannot start the desktop entry \"<E>\": the entry is hidden (Hidden=true), as good as deleted."},
        EntryRow{"TryExecNotInstalled",
                 "[Desktop Entry]\nType=Application\nName=Recorder\nExec=<R>\nTryExec=no-such-program-here\n",
                 nullptr, nullptr,
                 "Cannot start the desktop entry \"<E>\": the program it needs (TryExec=no-such-program-here) is "
                 "not installed."},
        EntryRow{"ExecProgramNotInstalled",
                 "[Desktop Entry]\nType=Application\nName=Recorder\nExec=no-such-program-here --x\n", nullptr,
                 nullptr,
                 "Cannot start the desktop entry \"<E>\": the program it runs (no-such-program-here) is not "
                 "installed."},
        EntryRow{"NotADesktopEntry", "Exec=<R>\n", nullptr, nullptr,
                 "Cannot start the desktop entry \"<E>\": it is not a valid desktop entry: Key file does not start "
                 "with a group."}),
    [](const testing::TestParamInfo<EntryRow>& info) { return std::string(info.param.name); });

TEST_F(DesktopEntries, AnIdIsFoundInTheApplicationsOfXdgDataDirs)
{
    // Reading kXdgFolders also confirms its initialiser ran before this test.
    ASSERT_TRUE(kXdgFolders);
    // Written into share/applications, the folder XDG_DATA_DIRS names.
    writeFile(dataDirs().filePath(QStringLiteral("share/applications/dockrunner-test-recorder.desktop")),
              resolve("[Desktop Entry]\nType=Application\nName=Recorder\nExec=<R> by-id\n").toUtf8());
    launch(QStringLiteral("dockrunner-test-recorder.desktop"));
    EXPECT_EQ(m_errors.messages, QStringList());
    EXPECT_EQ(recorded(out()).value(6), QStringLiteral("argv=[by-id]"));

    // The earlier launch reported nothing, so the list holds exactly this one message.
    launch(QStringLiteral("no-such-entry.desktop"));
    EXPECT_EQ(m_errors.messages,
              QStringList{QStringLiteral("Cannot find the desktop entry \"no-such-entry.desktop\" in the applications "
                                         "folders of XDG_DATA_HOME and XDG_DATA_DIRS (a hidden entry, or one whose "
                                         "program is not installed, counts as none).")});
}

// A file or address dropped on an entry's slot: GIO fills in the Exec line's
// field codes, each document one argument: GIO gives a local file by its
// path, for %U too, and any other address as it is.
TEST_F(DesktopEntries, DroppedDocumentsReachTheFieldCodes)
{
    // The file name holds a space, a semicolon and a command substitution; the check after the
    // loop confirms no file named "pwned" appeared, so no shell interpreted the argument.
    const QString file = m_folder.filePath(QStringLiteral("a b; touch pwned $(id).txt"));
    writeFile(file, "x");
    const QUrl local = QUrl::fromLocalFile(file);
    // The space in the address reaches the program as %20.
    const QUrl address(QStringLiteral("https://example.org/a?b=c d"));
    const struct {
        const char* exec;
        QList<QUrl> documents;
        QString argv;
    } rows[] = {
        {"<R> --open %f", {local}, QStringLiteral("argv=[--open][%1]").arg(file)},
        {"<R> %F", {local, local}, QStringLiteral("argv=[%1][%1]").arg(file)},
        {"<R> %u", {address}, QStringLiteral("argv=[https://example.org/a?b=c%20d]")},
        {"<R> %U", {local, address}, QStringLiteral("argv=[%1][https://example.org/a?b=c%20d]").arg(file)},
    };
    const QString path = m_entries.filePath(QStringLiteral("app.desktop"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.exec);
        // The marker is removed so each row reads only its own record.
        QFile::remove(out());
        writeFile(path, resolve("[Desktop Entry]\nType=Application\nName=Recorder\nExec=").toUtf8()
                            + resolve(row.exec).toUtf8() + "\n");
        LinuxShell shell(m_errors, m_environment, DesktopOpener{[](const QUrl&) { return false; }, {}});
        shell.execute(LaunchRequest::openWith(path, m_folder.path(), row.documents));
        EXPECT_EQ(recorded(out()).value(6), row.argv);
        EXPECT_EQ(m_errors.messages, QStringList());
    }
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("pwned"))));
}

TEST_F(DesktopEntries, HintsAndIconsComeFromTheEntry)
{
    const QString path = m_entries.filePath(QStringLiteral("app.desktop"));
    writeFile(path, resolve("[Desktop Entry]\nType=Application\nName=Recorder\nExec=<R> %f\nIcon=web-browser\n")
                        .toUtf8());
    // A program with this name on PATH is run by the installed iconic entry, so iconName finds
    // that entry's icon.
    writeRecorder(m_bin.filePath(QStringLiteral("dockrunner-test-iconic")), QStringLiteral("iconic"), out());
    LinuxShell shell(m_errors, m_environment, DesktopOpener{});
    // The hint joins the entry's Name and its Exec line.
    EXPECT_EQ(shell.explain(LaunchRequest::open(path, QString())), resolve("Recorder (<R> %f)"));
    EXPECT_EQ(shell.iconName(LaunchRequest::open(path, QString())), QStringLiteral("web-browser"));
    // A program: the icon of the installed entry that runs it, else its own name.
    EXPECT_EQ(shell.iconName(LaunchRequest::open(QStringLiteral("dockrunner-test-iconic --x"), QString())),
              QStringLiteral("accessories-calculator"));
    // "recorder" has no installed entry, so its icon is its own name.
    EXPECT_EQ(shell.iconName(LaunchRequest::open(QStringLiteral("recorder"), QString())), QStringLiteral("recorder"));
    // A name found nowhere gives no icon.
    EXPECT_EQ(shell.iconName(LaunchRequest::open(QStringLiteral("nothing-here"), QString())), QString());
    // Waits so that any program started by explain or iconName would have written its record; none
    // must have.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(QFile::exists(out()));
}

} // namespace
