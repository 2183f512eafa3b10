/*
 * Checks how LaunchPlanner turns the program box and folder box into a StartProgram plan or an
 * error. The fixture makes three temporary folders. The slot folder holds programs whose names
 * contain a space or a dollar sign, plus a plain text file. The PATH folder holds prog and gedit,
 * and the home folder holds bin/mine. plan builds the environment and planner for each row and
 * resolves <F>, <P> and <H> in the row's texts, and the test compares the resolved expectations
 * with the plan.
 */
#include "launch/LaunchPlanner.h"
#include "launch/LaunchRequest.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// One row: the program and folder boxes, then either the program started
// (with its arguments and working folder) or the error. <F> is the slot's
// folder, <P> the folder on PATH, <H> the home folder.
struct CommandRow {
    const char* name;
    const char* program;
    // std::nullopt means no folder was given, which the rows show planned as the home folder; an
    // empty string is planned as "/".
    std::optional<const char*> folder;
    // The program's full path first, then each argument as the program receives it.
    QList<QByteArray> started; // the program, then its arguments
    // The working folder expected for a StartProgram; null for error rows.
    const char* workingFolder;
    // The expected error text; null for rows that start a program.
    const char* error;
};

class LaunchPlannerCommands : public testing::TestWithParam<CommandRow> {
protected:
    LaunchPlannerCommands()
    {
        addProgram(m_folder.path(), QStringLiteral("my tool"));
        addProgram(m_folder.path(), QStringLiteral("price$TAG"));
        addProgram(m_path.path(), QStringLiteral("prog"));
        addProgram(m_path.path(), QStringLiteral("gedit"));
        QDir(m_home.path()).mkdir(QStringLiteral("bin"));
        addProgram(m_home.filePath(QStringLiteral("bin")), QStringLiteral("mine"));
        // The text file is not made executable, so it is only a document.
        writeFile(m_folder.filePath(QStringLiteral("notes.txt")), "not a program");
    }

    static void addProgram(const QString& folder, const QString& name)
    {
        const QString path = QDir(folder).filePath(name);
        writeFile(path, "#!/bin/sh\n");
        // Owner read and execute only, enough for the planner to treat the file as a program.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }

    QByteArray resolve(const char* text) const
    {
        return QByteArray(text)
            .replace("<F>", QFile::encodeName(m_folder.path()))
            .replace("<P>", QFile::encodeName(m_path.path()))
            .replace("<H>", QFile::encodeName(m_home.path()));
    }

    Result<LaunchPlan> plan(const CommandRow& row) const
    {
        Environment environment;
        // A missing folder comes first on PATH, so the lookup must pass over it to find the
        // programs.
        environment.set("PATH", "/nonexistent:" + QFile::encodeName(m_path.path()));
        environment.set("HOME", QFile::encodeName(m_home.path()));
        // SLOT lets rows name the slot folder through a variable.
        environment.set("SLOT", QFile::encodeName(m_folder.path()));
        // The planner gets the environment, the home folder, "/" and an empty last field.
        const LaunchPlanner planner({environment, QFile::encodeName(m_home.path()), "/", {}});
        const std::optional<QString> folder
            = row.folder ? std::optional(QString::fromUtf8(resolve(*row.folder))) : std::nullopt;
        return planner.plan(LaunchRequest::open(QString::fromUtf8(resolve(row.program)), folder));
    }

    QTemporaryDir m_folder;
    QTemporaryDir m_path;
    QTemporaryDir m_home;
};

TEST_P(LaunchPlannerCommands, StartTheRightProgramWithItsArguments)
{
    const CommandRow& row = GetParam();
    const Result<LaunchPlan> result = plan(row);
    if (row.error) {
        EXPECT_EQ(result, Result<LaunchPlan>::failure(QString::fromUtf8(resolve(row.error))));
        return;
    }
    ASSERT_TRUE(result.succeeded()) << result.error().toStdString();
    // A successful plan must hold the StartProgram alternative; describe prints whatever it holds
    // instead.
    const auto* start = std::get_if<StartProgram>(&result.value());
    ASSERT_TRUE(start) << describe(result.value()).toStdString();
    QList<QByteArray> expected;
    for (const QByteArray& word : row.started)
        expected << resolve(word.constData());
    EXPECT_EQ(QList<QByteArray>{start->program} + start->arguments, expected);
    EXPECT_EQ(start->folder, resolve(row.workingFolder));
}

// Words split only at spaces outside quotes, so shell metacharacters stay plain arguments. An
// existing file whose name holds a space or a dollar sign is one program. An undefined variable
// expands to nothing, so "$NOPE/prog" is looked for as "/prog". The "Looked in" part of the error
// names the slot folder only when a folder was given.
INSTANTIATE_TEST_SUITE_P(LaunchPlanner, LaunchPlannerCommands,
    testing::Values(
        CommandRow{"ArgumentsInQuotes", "prog -center \"hello world\"", "<F>",
                   {"<P>/prog", "-center", "hello world"}, "<F>", nullptr},
        CommandRow{"EscapesInQuotes", R"(prog "say \"hi\"" "\$HOME")", "<F>",
                   {"<P>/prog", "say \"hi\"", "$HOME"}, "<F>", nullptr},
        CommandRow{"ShellMetacharactersArePlainArguments", "prog a;b | c >d $(rm x) `rm y`", "<F>",
                   {"<P>/prog", "a;b", "|", "c", ">d", "$(rm", "x)", "`rm", "y`"}, "<F>", nullptr},
        CommandRow{"AnExistingNameWithSpacesIsOneProgram", "my tool", "<F>", {"<F>/my tool"}, "<F>", nullptr},
        CommandRow{"ANameThatLooksLikeAReferenceStillNamesItsFile", "price$TAG", "<F>", {"<F>/price$TAG"}, "<F>",
                   nullptr},
        CommandRow{"AnExistingPathWithSpacesFromAVariable", "$SLOT/my tool", "", {"<F>/my tool"}, "/", nullptr},
        CommandRow{"QuotedPathWithSpacesAndArguments", "\"${SLOT}/my tool\" ~/x", "<F>",
                   {"<F>/my tool", "<H>/x"}, "<F>", nullptr},
        CommandRow{"TildeInProgramAndFolder", "~/bin/mine --here", "~", {"<H>/bin/mine", "--here"}, "<H>", nullptr},
        CommandRow{"VariableInTheFolder", "prog", "${HOME}/bin", {"<P>/prog"}, "<H>/bin", nullptr},
        CommandRow{"AWindowsToolNameStandsForTheDesktopsTool", "Notepad.exe", std::nullopt, {"<P>/gedit"}, "<H>",
                   nullptr},
        CommandRow{"UndefinedVariableShowsTheExpandedText", "$NOPE/prog -x", "<F>", {}, nullptr,
                   "Cannot find \"/prog\". Looked for \"/prog\". Make sure you typed the name correctly, and "
                   "then try again."},
        CommandRow{"UndefinedVariableInTheFolder", "prog", "$NOPE/sub", {}, nullptr,
                   "Cannot open \"prog\": the folder \"/sub\" does not exist."},
        CommandRow{"AnUnknownProgramWithArguments", "nothing-here --flag", "<F>", {}, nullptr,
                   "Cannot find \"nothing-here\". Looked in the folder \"<F>\" and on PATH. Make sure you typed "
                   "the name correctly, and then try again."},
        CommandRow{"ADocumentTakesNoArguments", "notes.txt --flag", std::nullopt, {}, nullptr,
                   "Cannot find \"notes.txt\". Looked on PATH. Make sure you typed the name correctly, and then "
                   "try again."},
        CommandRow{"AnUnclosedQuote", "prog \"hello", "<F>", {}, nullptr,
                   "Cannot start \"prog \"hello\": a double quote is not closed."}),
    [](const testing::TestParamInfo<CommandRow>& info) { return std::string(info.param.name); });

} // namespace
