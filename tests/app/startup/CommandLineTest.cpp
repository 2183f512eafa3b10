/*
 * Tests CommandLine::parse, which turns the argument list into one of two outcomes. A Run outcome
 * carries a data folder choice; an Exit outcome carries an exit code and text for standard output
 * or for standard error. The local parse helper puts the program name first, as a real argument
 * list has it. Help and version exit with 0 and print to output. Every refused row must exit with
 * 2, print nothing to output, and give exactly one error line that starts with the row's message
 * and ends by pointing to --help.
 */
#include "startup/CommandLine.h"

#include <gtest/gtest.h>

namespace {

CommandLine parse(QStringList arguments)
{
    arguments.prepend(QStringLiteral("dockrunner"));
    return CommandLine::parse(arguments);
}

struct Refused {
    const char* name;
    QStringList arguments;
    const char* errorStart;
};

void PrintTo(const Refused& row, std::ostream* os)
{
    *os << row.name;
}

class CommandLineRefuses : public testing::TestWithParam<Refused> {};

} // namespace

TEST(CommandLine, NoOptionKeepsTheFilesInTheWorkingFolder)
{
    const CommandLine line = parse({});
    EXPECT_EQ(line.outcome(), CommandLine::Outcome::Run);
    EXPECT_EQ(line.folderChoice(), DataFolderChoice::WorkingFolder);
}

TEST(CommandLine, DataDirTakesTheFolderInBothSpellings)
{
    // The separate-value form and the = form must yield the same folder, space included.
    for (const QStringList& arguments : {QStringList{"--data-dir", "some dir"}, QStringList{"--data-dir=some dir"}}) {
        const CommandLine line = parse(arguments);
        EXPECT_EQ(line.outcome(), CommandLine::Outcome::Run);
        EXPECT_EQ(line.folderChoice(), DataFolderChoice::Given);
        EXPECT_EQ(line.folder(), QStringLiteral("some dir"));
    }
}

TEST(CommandLine, DataDirXdgChoosesThePerUserFolder)
{
    EXPECT_EQ(parse({"--data-dir-xdg"}).folderChoice(), DataFolderChoice::UserConfig);
}

// Qt reads its own options once the application starts; they are no mistake.
TEST(CommandLine, QtsOwnOptionsAreLeftToQt)
{
    const CommandLine line = parse({"-platform", "offscreen", "-session", "abc", "-reverse", "--data-dir-xdg"});
    EXPECT_EQ(line.outcome(), CommandLine::Outcome::Run);
    EXPECT_EQ(line.folderChoice(), DataFolderChoice::UserConfig);
}

TEST(CommandLine, HelpListsTheOptionsAndEndsWell)
{
    for (const char* option : {"--help", "-h"}) {
        const CommandLine line = parse({QString::fromLatin1(option)});
        EXPECT_EQ(line.outcome(), CommandLine::Outcome::Exit);
        EXPECT_EQ(line.exitCode(), 0);
        EXPECT_TRUE(line.output().startsWith(QStringLiteral("Usage: dockrunner [options]\n"))) << qPrintable(line.output());
        for (const char* listed : {"--data-dir <folder>", "--data-dir-xdg", "--version", "--help"})
            EXPECT_TRUE(line.output().contains(QLatin1String(listed))) << listed;
        // Qt's own options are let through when parsing, but they are not advertised in the help.
        EXPECT_FALSE(line.output().contains(QLatin1String("-platform")));
        EXPECT_TRUE(line.error().isEmpty());
    }
}

TEST(CommandLine, VersionPrintsNameAndVersion)
{
    const CommandLine line = parse({"--version"});
    EXPECT_EQ(line.outcome(), CommandLine::Outcome::Exit);
    EXPECT_EQ(line.exitCode(), 0);
    EXPECT_EQ(line.output(), QStringLiteral("dockrunner 0.1.0\n"));
}

TEST_P(CommandLineRefuses, WithOneLineAndStatusTwo)
{
    const Refused& row = GetParam();
    const CommandLine line = parse(row.arguments);
    EXPECT_EQ(line.outcome(), CommandLine::Outcome::Exit);
    EXPECT_EQ(line.exitCode(), 2);
    EXPECT_TRUE(line.output().isEmpty());
    EXPECT_TRUE(line.error().startsWith(QLatin1String(row.errorStart))) << qPrintable(line.error());
    EXPECT_TRUE(line.error().endsWith(QLatin1String("Try 'dockrunner --help'.\n"))) << qPrintable(line.error());
    // Exactly one newline proves the error is a single line, ending in its only line break.
    EXPECT_EQ(line.error().count(QLatin1Char('\n')), 1);
}

// BothFolders and TwoFolders check only the start of their message, so the wording that follows is
// free to change.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, CommandLineRefuses,
    testing::Values(Refused{"UnknownLong", {"--frobnicate"}, "dockrunner: Unknown option 'frobnicate'."},
                    Refused{"UnknownShort", {"-x"}, "dockrunner: Unknown option 'x'."},
                    Refused{"MissingValue", {"--data-dir"}, "dockrunner: Missing value after '--data-dir'."},
                    Refused{"EmptyValue", {"--data-dir="}, "dockrunner: --data-dir needs a folder."},
                    Refused{"BothFolders", {"--data-dir", "a", "--data-dir-xdg"}, "dockrunner: --data-dir and"},
                    Refused{"TwoFolders", {"--data-dir", "a", "--data-dir", "b"}, "dockrunner: --data-dir is given"},
                    Refused{"Positional", {"folder"}, "dockrunner: Unexpected argument 'folder'."}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });
