#include "launch/ChildEnvironment.h"
#include "launch/LaunchRequest.h"
#include "launch/LinuxShell.h"

#include "StartedPrograms.h"
#include "support/FakeReporter.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

// Latin-1 "été": no text in any UTF-8 locale.
const QByteArray kNotUtf8 = "\xe9t\xe9";

class LinuxShellTest : public testing::Test {
protected:
    LinuxShellTest()
    {
        const int devNull = ::open("/dev/null", O_RDONLY);
        ::dup2(devNull, kLeakedFd);
        ::close(devNull);
        Environment environment;
        environment.set("PATH", QFile::encodeName(m_pathFolder.path()));
        environment.set("HOME", QFile::encodeName(m_home.path()));
        environment.set("DOCKRUNNER_TEST_USER", "kept");
        environment.set("DOCKRUNNER_TEST_BYTES", kNotUtf8);
        environment.set("DESKTOP_AUTOSTART_ID", "launcher-only");
        m_environment = ChildEnvironment::withoutLauncherOnly(environment);
    }
    ~LinuxShellTest() override { ::close(kLeakedFd); }

    LinuxShell shell()
    {
        DesktopOpener opener{[this](const QUrl& url) {
                                 m_opened << url;
                                 return m_openerStarts;
                             },
                             [this] { return m_hasFileManager; }};
        return LinuxShell(m_errors, m_environment, opener);
    }

    void launch(const QString& file, std::optional<QString> folder)
    {
        shell().execute(LaunchRequest::open(file, std::move(folder)));
    }

    // An executable that records where and how it ran, under its tag.
    QString addProgram(const QString& folder, const QString& name, const QString& tag)
    {
        const QString path = QDir(folder).filePath(name);
        writeRecorder(path, tag, m_markers.filePath(QStringLiteral("ran")));
        return path;
    }

    // What the started program recorded, or an empty list when none ran in time.
    QStringList ran()
    {
        return recorded(m_markers.filePath(QStringLiteral("ran")));
    }

    bool nothingRan()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return !QFile::exists(m_markers.filePath(QStringLiteral("ran")));
    }

    static QString canonical(const QTemporaryDir& dir) { return QDir(dir.path()).canonicalPath(); }

    QTemporaryDir m_folder;
    QTemporaryDir m_pathFolder;
    QTemporaryDir m_home;
    QTemporaryDir m_markers;
    Environment m_environment;
    FakeReporter m_errors;
    QList<QUrl> m_opened;
    bool m_openerStarts = true;
    bool m_hasFileManager = false;
};

TEST_F(LinuxShellTest, StartsAProgramInItsFolderWithTheUsersEnvironmentAndNoExtraDescriptors)
{
    addProgram(m_folder.path(), QStringLiteral("tool"), QStringLiteral("folder"));
    ASSERT_GE(::fcntl(kLeakedFd, F_GETFD), 0);
    launch(QStringLiteral("tool"), m_folder.path());
    EXPECT_EQ(zombieChildren(), 0);
    EXPECT_EQ(ran(), (QStringList{QStringLiteral("tag=folder"), "folder=" + canonical(m_folder), "args=",
                                  "autostart=unset", "user=kept", "leaked=no", "argv="}));
    EXPECT_EQ(m_errors.messages, QStringList());
    EXPECT_EQ(zombieChildren(), 0);
}

TEST_F(LinuxShellTest, TheEnvironmentReachesTheProgramAsTheBytesItWas)
{
    const QString out = m_markers.filePath(QStringLiteral("ran"));
    const QString program = m_folder.filePath(QStringLiteral("dump"));
    writeFile(program, QStringLiteral("#!/bin/sh\nprintf '%s' \"$DOCKRUNNER_TEST_BYTES\" > '%1.part' && /bin/mv '%1.part' '%1'\n")
                           .arg(out)
                           .toUtf8());
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    launch(QStringLiteral("dump"), m_folder.path());
    ran();
    EXPECT_EQ(readFile(out), kNotUtf8);
}

TEST_F(LinuxShellTest, LooksInTheWorkingFolderBeforePath)
{
    addProgram(m_folder.path(), QStringLiteral("tool"), QStringLiteral("folder"));
    addProgram(m_pathFolder.path(), QStringLiteral("tool"), QStringLiteral("path"));
    launch(QStringLiteral("tool"), m_folder.path());
    EXPECT_EQ(ran().value(0), u"tag=folder");
}

TEST_F(LinuxShellTest, FindsAProgramOnPathAndRunsItInTheWorkingFolder)
{
    addProgram(m_pathFolder.path(), QStringLiteral("tool"), QStringLiteral("path"));
    launch(QStringLiteral("tool"), m_folder.path());
    const QStringList record = ran();
    EXPECT_EQ(record.value(0), u"tag=path");
    EXPECT_EQ(record.value(1), "folder=" + canonical(m_folder));
}

// No word of the text reaches a shell: the whole text is one file name.
TEST_F(LinuxShellTest, ShellMetacharactersAreJustPartOfTheName)
{
    addProgram(m_folder.path(), QStringLiteral("a; touch pwned"), QStringLiteral("odd name"));
    launch(QStringLiteral("a; touch pwned"), m_folder.path());
    EXPECT_EQ(ran().value(0), u"tag=odd name");

    launch(QStringLiteral("$(touch pwned)"), m_folder.path());
    launch(QStringLiteral("x `touch pwned` && touch pwned"), m_folder.path());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(m_errors.messages.size(), 2);
    EXPECT_TRUE(m_errors.messages.value(0).startsWith(QStringLiteral("Cannot find \"$(touch\"")));
    EXPECT_TRUE(m_errors.messages.value(1).startsWith(QStringLiteral("Cannot find \"x\"")));
    for (const QTemporaryDir* dir : {&m_folder, &m_pathFolder, &m_home, &m_markers})
        EXPECT_FALSE(QFile::exists(dir->filePath(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
}

// A text that names no file is a command line: each argument reaches the
// program whole, with its bytes, and no word of it is run by a shell.
TEST_F(LinuxShellTest, ACommandLineStartsItsProgramWithEachArgumentWhole)
{
    addProgram(m_pathFolder.path(), QStringLiteral("tool"), QStringLiteral("path"));
    ASSERT_TRUE(QDir(m_home.path()).mkdir(QStringLiteral("work")));
    launch(QStringLiteral("tool -center \"hello world\" ; touch pwned $DOCKRUNNER_TEST_BYTES \"\""),
           QStringLiteral("~/work"));
    EXPECT_EQ(zombieChildren(), 0);
    const QStringList record = ran();
    EXPECT_EQ(m_errors.messages, QStringList());
    EXPECT_EQ(record, (QStringList{QStringLiteral("tag=path"), "folder=" + canonical(m_home) + "/work",
                                   "args=-center hello world ; touch pwned " + QString::fromUtf8(kNotUtf8) + " ",
                                   "autostart=unset", "user=kept", "leaked=no",
                                   "argv=[-center][hello world][;][touch][pwned][" + QString::fromUtf8(kNotUtf8)
                                       + "][]"}));
    EXPECT_TRUE(readFile(m_markers.filePath(QStringLiteral("ran"))).contains("[" + kNotUtf8 + "]"));
    EXPECT_EQ(zombieChildren(), 0);
    EXPECT_FALSE(QFile::exists(m_home.filePath(QStringLiteral("work/pwned"))));
}

// A file dropped on a command line's slot is one more argument, never words
// for a shell; a slot that opens a document or an address takes nothing.
TEST_F(LinuxShellTest, ADroppedFileIsOneMoreArgumentOfTheSlotsProgram)
{
    addProgram(m_pathFolder.path(), QStringLiteral("tool"), QStringLiteral("tool"));
    const QString dropped = m_folder.filePath(QStringLiteral("x; touch pwned `id` $HOME.txt"));
    writeFile(dropped, "x");
    const QList<QUrl> documents{QUrl::fromLocalFile(dropped), QUrl(QStringLiteral("https://example.org/?q=a b"))};
    const LaunchRequest request = LaunchRequest::openWith(QStringLiteral("tool -center"), m_folder.path(), documents);
    EXPECT_TRUE(shell().takesDocuments(request));
    shell().execute(request);
    EXPECT_EQ(ran().value(6), QStringLiteral("argv=[-center][%1][https://example.org/?q=a%20b]").arg(dropped));
    EXPECT_EQ(m_errors.messages, QStringList());
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("pwned"))));

    const QString document = m_folder.filePath(QStringLiteral("notes.txt"));
    writeFile(document, "x");
    for (const QString& slot : {document, QStringLiteral("https://example.org"), QStringLiteral("no-such-tool")}) {
        SCOPED_TRACE(slot.toStdString());
        EXPECT_FALSE(shell().takesDocuments(LaunchRequest::openWith(slot, m_folder.path(), documents)));
    }
    m_opened.clear();
    shell().execute(LaunchRequest::openWith(document, m_folder.path(), documents));
    EXPECT_EQ(m_opened, QList<QUrl>());
    EXPECT_EQ(m_errors.messages.value(0),
              QStringLiteral("\"%1\" opens a document or an address: nothing can be opened with it.").arg(document));
}

// A hint says what a click would run, and runs nothing to find out: not even
// the desktop's own query for a default file manager.
TEST_F(LinuxShellTest, HintsNameWhatWouldRun)
{
    const QString gedit = addProgram(m_pathFolder.path(), QStringLiteral("gedit"), QStringLiteral("gedit"));
    const QString thunar = addProgram(m_pathFolder.path(), QStringLiteral("thunar"), QStringLiteral("thunar"));
    m_hasFileManager = true;
    int queries = 0;
    LinuxShell hinting(m_errors, m_environment, DesktopOpener{{}, [&] { return ++queries > 0; }});
    auto hint = [&](const char* file, std::optional<QString> folder) {
        return hinting.explain(LaunchRequest::open(QString::fromUtf8(file), std::move(folder)));
    };
    EXPECT_EQ(hint("notepad.exe", std::nullopt), gedit);
    EXPECT_EQ(hint("explorer.exe", std::nullopt), thunar + " " + m_home.path());
    EXPECT_EQ(hint("charmap.exe", std::nullopt),
              QStringLiteral("No program is installed to stand in for \"charmap.exe\". Looked on PATH for: "
                             "gnome-characters, gucharmap, kcharselect."));
    EXPECT_EQ(hint("gedit -s \"a b\" $HOME", m_folder.path()), gedit + " -s \"a b\" " + m_home.path());
    EXPECT_EQ(hint("https://example.org", QString()), QStringLiteral("opens https://example.org"));
    EXPECT_EQ(queries, 0);
    EXPECT_TRUE(nothingRan());
    EXPECT_EQ(m_errors.messages, QStringList());
}

struct Opened {
    const char* name;
    QString file;
    QUrl url;
};

class LinuxShellOpens : public LinuxShellTest, public testing::WithParamInterface<Opened> {};

TEST_P(LinuxShellOpens, WithTheDefaultApplication)
{
    writeFile(m_folder.filePath(QStringLiteral("notes.txt")), "not a program");
    QDir(m_folder.path()).mkdir(QStringLiteral("sub"));
    launch(GetParam().file, m_folder.path());
    const QUrl expected = GetParam().url.isEmpty()
        ? QUrl::fromLocalFile(m_folder.filePath(GetParam().file))
        : GetParam().url;
    EXPECT_EQ(m_opened, QList<QUrl>{expected});
    EXPECT_EQ(m_errors.messages, QStringList());
}

INSTANTIATE_TEST_SUITE_P(LinuxShell, LinuxShellOpens,
    testing::Values(Opened{"WebAddress", QStringLiteral("https://example.org/a?b=c"), QUrl("https://example.org/a?b=c")},
                    Opened{"MailAddress", QStringLiteral("mailto:someone@example.org"), QUrl("mailto:someone@example.org")},
                    Opened{"SchemeOfLettersDigitsAndSigns", QStringLiteral("svn+ssh.2-x://example.org/r"),
                           QUrl("svn+ssh.2-x://example.org/r")},
                    Opened{"FileAddress", QStringLiteral("file:///etc/hostname"), QUrl("file:///etc/hostname")},
                    Opened{"DocumentThatIsNoProgram", QStringLiteral("notes.txt"), QUrl()},
                    Opened{"Folder", QStringLiteral("sub"), QUrl()}),
    [](const testing::TestParamInfo<Opened>& info) { return std::string(info.param.name); });

struct Failure {
    const char* name;
    QString file;
    std::optional<QString> folder;
    QString message;
};

class LinuxShellFails : public LinuxShellTest, public testing::WithParamInterface<Failure> {};

TEST_P(LinuxShellFails, SaysWhatItTried)
{
    launch(GetParam().file, GetParam().folder);
    ASSERT_EQ(m_errors.messages.size(), 1);
    const QString expected = QString(GetParam().message).replace(QStringLiteral("<path>"), m_pathFolder.path());
    EXPECT_EQ(m_errors.messages[0], expected);
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_TRUE(nothingRan());
}

INSTANTIATE_TEST_SUITE_P(LinuxShell, LinuxShellFails,
    testing::Values(
        Failure{"EmptySlot", QString(), QString(), QStringLiteral("There is no file name to open.")},
        Failure{"MissingFolder", QStringLiteral("tool"), QStringLiteral("/no/such/folder"),
                QStringLiteral("Cannot open \"tool\": the folder \"/no/such/folder\" does not exist.")},
        Failure{"NotFound", QStringLiteral("nothing-here"), std::nullopt,
                QStringLiteral("Cannot find \"nothing-here\". Looked on PATH. Make sure you typed the name "
                               "correctly, and then try again.")},
        Failure{"WindowsDriveIsAFileName", QStringLiteral("c:\\windows\\notepad.exe"), std::nullopt,
                QStringLiteral("Cannot find \"c:\\windows\\notepad.exe\". Looked on PATH. Make sure you typed "
                               "the name correctly, and then try again.")},
        Failure{"NoPresetProgramInstalled", QStringLiteral("charmap.exe"), std::nullopt,
                QStringLiteral("No program is installed to stand in for \"charmap.exe\". Looked on PATH for: "
                               "gnome-characters, gucharmap, kcharselect.")}),
    [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST_F(LinuxShellTest, NotFoundInAFolderNamesTheFolder)
{
    launch(QStringLiteral("tool"), m_folder.path());
    ASSERT_EQ(m_errors.messages.size(), 1);
    EXPECT_TRUE(m_errors.messages[0].contains(QStringLiteral("in the folder \"%1\" and on PATH").arg(m_folder.path())));
}

TEST_F(LinuxShellTest, AProgramTheSystemCannotRunIsReported)
{
    const QString path = m_folder.filePath(QStringLiteral("broken"));
    writeFile(path, "neither a script nor a binary");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    launch(QStringLiteral("broken"), m_folder.path());
    EXPECT_EQ(m_errors.messages, QStringList{QStringLiteral("Cannot start \"%1\": Exec format error.").arg(path)});
    EXPECT_EQ(zombieChildren(), 0);
}

TEST_F(LinuxShellTest, AnOpenerThatCannotStartIsReported)
{
    m_openerStarts = false;
    launch(QStringLiteral("http://example.org"), QString());
    EXPECT_EQ(m_errors.messages,
              QStringList{QStringLiteral("No application could be started to open \"http://example.org\".")});
}

// A web address goes to the browser or nowhere: even where a file or program
// of that name exists, the address is never run or opened as one.
TEST_F(LinuxShellTest, AnAddressIsOnlyEverOpenedAsAnAddress)
{
    const QString home = m_home.path();
    ASSERT_TRUE(QDir(home).mkpath(QStringLiteral("Http:")));
    addProgram(home + QStringLiteral("/Http:"), QStringLiteral("www.a;b$(c)"), QStringLiteral("lookalike"));
    addProgram(home + QStringLiteral("/Http:"), QStringLiteral("www.example.org"), QStringLiteral("lookalike"));

    shell().openAddress(QStringLiteral("Http://www.example.org"));
    EXPECT_EQ(m_opened, QList<QUrl>{QUrl(QStringLiteral("http://www.example.org"))});
    EXPECT_EQ(m_errors.messages, QStringList());

    m_opened.clear();
    shell().openAddress(QStringLiteral("Http://www.a;b$(c)"));
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_EQ(m_errors.messages,
              QStringList{QStringLiteral("Cannot open \"Http://www.a;b$(c)\": it is not a valid web address.")});
    EXPECT_TRUE(nothingRan());
}

// An address whose host hides behind user information is no site's address.
TEST_F(LinuxShellTest, AnAddressWithUserInformationIsNotOpened)
{
    for (const char* address : {"Http://www.@evil.example", "Http://www.example.org@evil.example",
                                "Http://www.user:secret@example.org"}) {
        m_errors.messages.clear();
        shell().openAddress(QString::fromLatin1(address));
        EXPECT_EQ(m_errors.messages,
                  QStringList{QStringLiteral("Cannot open \"%1\": it is not a valid web address.").arg(address)});
    }
    EXPECT_TRUE(m_opened.isEmpty());
}

// The preset buttons name Windows tools and no folder: the first installed
// stand-in starts, in the home folder.
TEST_F(LinuxShellTest, APresetStartsTheFirstInstalledStandIn)
{
    addProgram(m_pathFolder.path(), QStringLiteral("kate"), QStringLiteral("kate"));
    addProgram(m_pathFolder.path(), QStringLiteral("gedit"), QStringLiteral("gedit"));
    launch(QStringLiteral("NOTEPAD.EXE"), std::nullopt);
    const QStringList record = ran();
    EXPECT_EQ(record.value(0), u"tag=gedit");
    EXPECT_EQ(record.value(1), "folder=" + canonical(m_home));
}

TEST_F(LinuxShellTest, TheFileManagerPresetPrefersTheUsersDefaultOnTheHomeFolder)
{
    addProgram(m_pathFolder.path(), QStringLiteral("thunar"), QStringLiteral("thunar"));
    m_hasFileManager = true;
    launch(QStringLiteral("explorer.exe"), std::nullopt);
    EXPECT_EQ(m_opened, QList<QUrl>{QUrl::fromLocalFile(m_home.path())});
    EXPECT_TRUE(nothingRan());

    m_opened.clear();
    m_hasFileManager = false;
    launch(QStringLiteral("explorer.exe"), std::nullopt);
    EXPECT_EQ(ran().mid(0, 3), (QStringList{QStringLiteral("tag=thunar"), "folder=" + canonical(m_home),
                                           "args=" + m_home.path()}));
    EXPECT_TRUE(m_opened.isEmpty());
}

} // namespace
