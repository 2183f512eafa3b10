/*
 * Tests DataFolder, which turns a parsed command line, an environment and a working folder into
 * the folder the launcher uses, or into an error. userConfigFolder applies the XDG rule:
 * XDG_CONFIG_HOME when it is set, non-empty and absolute, otherwise HOME/.config, with dockrunner
 * appended. prepare uses the working folder by its canonical path, or as given when it does not
 * exist. For --data-dir, prepare expands a leading ~ from HOME, resolves relative paths against
 * the working folder and creates missing parents. For --data-dir-xdg, it creates the per-user
 * folder. Errors are single lines that name the path.
 */
#include "startup/DataFolder.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Holds only the listed variables, so nothing from the test's own environment leaks into the
// result.
QProcessEnvironment environment(std::initializer_list<std::pair<const char*, const char*>> variables)
{
    QProcessEnvironment result;
    for (const auto& [name, value] : variables)
        result.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return result;
}

CommandLine line(QStringList arguments)
{
    arguments.prepend(QStringLiteral("dockrunner"));
    return CommandLine::parse(arguments);
}

} // namespace

TEST(DataFolder, UserConfigFolderFollowsTheXdgRule)
{
    struct Row {
        const char* name;
        QProcessEnvironment environment;
        const char* expected;
    };
    const Row rows[] = {
        {"set", environment({{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/u"}}), "/cfg/dockrunner"},
        {"unset", environment({{"HOME", "/home/u"}}), "/home/u/.config/dockrunner"},
        {"empty", environment({{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}}), "/home/u/.config/dockrunner"},
        {"relative is ignored", environment({{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/u"}}),
         "/home/u/.config/dockrunner"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(DataFolder::userConfigFolder(row.environment), QString::fromLatin1(row.expected)) << row.name;
}

TEST(DataFolder, WorkingFolderIsUsedByItsCanonicalPath)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(QDir(scratch.path()).mkdir(QStringLiteral("real")));
    ASSERT_TRUE(QFile::link(scratch.filePath(QStringLiteral("real")), scratch.filePath(QStringLiteral("link"))));
    // The working folder is given through a symbolic link, and the result must be the link's
    // target.
    const DataFolder folder = DataFolder::prepare(line({}), {}, scratch.filePath(QStringLiteral("link")));
    ASSERT_TRUE(folder.ok());
    EXPECT_EQ(folder.path(), QFileInfo(scratch.filePath(QStringLiteral("real"))).canonicalFilePath());
}

TEST(DataFolder, ARemovedWorkingFolderIsStillTheFolder)
{
    QTemporaryDir scratch;
    const QString gone = scratch.filePath(QStringLiteral("gone"));
    // gone was never created, yet prepare still succeeds and returns the path unchanged.
    const DataFolder folder = DataFolder::prepare(line({}), {}, gone);
    ASSERT_TRUE(folder.ok());
    EXPECT_EQ(folder.path(), gone);
}

TEST(DataFolder, DataDirIsCreatedWithItsParentsAndResolvedAgainstTheWorkingFolder)
{
    QTemporaryDir scratch;
    const DataFolder folder = DataFolder::prepare(line({"--data-dir", "new/and/deeper"}), {}, scratch.path());
    ASSERT_TRUE(folder.ok()) << qPrintable(folder.error());
    EXPECT_TRUE(QFileInfo(scratch.filePath(QStringLiteral("new/and/deeper"))).isDir());
    EXPECT_EQ(folder.path(), QFileInfo(scratch.filePath(QStringLiteral("new/and/deeper"))).canonicalFilePath());
}

// A desktop entry's or a key binding's command line reaches the launcher
// without a shell: a leading `~` is the launcher's to expand.
TEST(DataFolder, DataDirExpandsOnlyALeadingTilde)
{
    QTemporaryDir scratch;
    const QString home = scratch.filePath(QStringLiteral("home"));
    struct Row {
        const char* given;
        QString expected;
    };
    // ~x and a ~ inside the path are not expanded; they end up as literal names under the working
    // folder.
    const Row rows[] = {
        {"~", home},
        {"~/x", home + QStringLiteral("/x")},
        {"~x", scratch.filePath(QStringLiteral("~x"))},
        {"a/~/b", scratch.filePath(QStringLiteral("a/~/b"))},
    };
    ASSERT_TRUE(QDir().mkpath(home));
    for (const Row& row : rows) {
        const DataFolder folder = DataFolder::prepare(line({QStringLiteral("--data-dir=") + QLatin1String(row.given)}),
                                                      environment({{"HOME", qPrintable(home)}}), scratch.path());
        ASSERT_TRUE(folder.ok()) << row.given << ": " << qPrintable(folder.error());
        EXPECT_EQ(folder.path(), QFileInfo(row.expected).canonicalFilePath()) << row.given;
    }
    // Confirms that expanding ~ and ~/x did not also create a literal ~ folder in the working
    // folder.
    EXPECT_FALSE(QFileInfo::exists(scratch.filePath(QStringLiteral("~")))) << "a folder named ~ was made";
}

TEST(DataFolder, DataDirXdgCreatesThePerUserFolder)
{
    QTemporaryDir home;
    const DataFolder folder = DataFolder::prepare(
        line({"--data-dir-xdg"}), environment({{"HOME", qPrintable(home.path())}}), QStringLiteral("/"));
    ASSERT_TRUE(folder.ok()) << qPrintable(folder.error());
    EXPECT_EQ(folder.path(), QFileInfo(home.filePath(QStringLiteral(".config/dockrunner"))).canonicalFilePath());
}

TEST(DataFolder, AFolderThatCannotBeMadeIsAClearError)
{
    QTemporaryDir scratch;
    // A plain file cannot serve as the data folder, and nothing can be created below it.
    writeFile(scratch.filePath(QStringLiteral("plain")), "x");
    struct Row {
        QString given;
        const char* errorStart;
    };
    // Root may write anywhere, but not below a plain file or into /proc.
    const Row rows[] = {
        {scratch.filePath(QStringLiteral("plain")), "Cannot use "},
        {scratch.filePath(QStringLiteral("plain/sub")), "Cannot create the data folder "},
        {QStringLiteral("/proc/dockrunner-data"), "Cannot create the data folder /proc/dockrunner-data: "},
    };
    for (const Row& row : rows) {
        const DataFolder folder = DataFolder::prepare(line({"--data-dir", row.given}), {}, scratch.path());
        EXPECT_FALSE(folder.ok()) << qPrintable(row.given);
        EXPECT_TRUE(folder.error().startsWith(QLatin1String(row.errorStart))) << qPrintable(folder.error());
        // Each error must name the path it was given and stay on one line.
        EXPECT_TRUE(folder.error().contains(row.given)) << qPrintable(folder.error());
        EXPECT_FALSE(folder.error().contains(QLatin1Char('\n')));
    }
}
