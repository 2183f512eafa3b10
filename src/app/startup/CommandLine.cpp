/*
 * Parses the arguments with QCommandLineParser into a CommandLine: either Run with a data-folder
 * choice, or Exit with text to print and a status. The checks run in a fixed order: parse errors,
 * help, version, stray arguments, conflicting or repeated folder options, then an empty folder.
 * The first check that applies decides the outcome. Qt's own options are registered but hidden, so
 * they pass through without being refused.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <array>

namespace {

constexpr const char* kProgram = "dockrunner";
constexpr const char* kVersion = DOCKRUNNER_VERSION;
// Exit status for a command line the launcher does not understand, as most
// Linux programs use it.
constexpr int kUsageError = 2;

// Options that Qt itself reads from the command line once the application
// starts (a session manager restarts programs with -session, for one). They
// are accepted and left to Qt rather than refused as unknown.
struct QtOption {
    const char* name;
    bool takesValue;
};
// takesValue decides whether the parser consumes the next argument, so "-platform xcb" is not read
// as an option followed by a stray argument.
constexpr std::array<QtOption, 16> kQtOptions{{
    {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},      {"qwindowtitle", true},  {"display", true},
    {"geometry", true},     {"style", true},              {"stylesheet", true},    {"session", true},
    {"reverse", false},     {"widgetcount", false},       {"sync", false},         {"nograb", false},
}};

void addQtOptions(QCommandLineParser& parser)
{
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        // Keeps these out of the help, which then lists only the launcher's own options.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The help's first line ("Usage: PROGRAM [options]", in the user's language)
// names the program as the application object has it: its path as started,
// or nothing before there is one. It is named as installed instead.
QString namingProgram(QString help, const QString& program)
{
    // For "Usage: ./build/dockrunner [options]\n...", from is the index just after ": " and
    // nameEnd is the space before "[options]", so "./build/dockrunner" is replaced by
    // "dockrunner".
    const qsizetype lineEnd = help.indexOf(u'\n');
    const qsizetype from = help.indexOf(QLatin1String(": ")) + 2;
    // With no ": " at all, from is 1. If the first ": " lies past the first line, or there is no
    // newline, from exceeds lineEnd. Either way the help is returned unchanged.
    if (from < 2 || from > lineEnd)
        return help;
    const qsizetype nameEnd = help.indexOf(u' ', from);
    // With no space on the first line, the name runs to the end of that line.
    const qsizetype to = nameEnd < 0 || nameEnd > lineEnd ? lineEnd : nameEnd;
    return help.replace(from, to - from, program);
}

} // namespace

CommandLine CommandLine::exitWith(int code, const QString& output, const QString& error)
{
    CommandLine result;
    result.m_outcome = Outcome::Exit;
    result.m_exitCode = code;
    result.m_output = output;
    // Only an error gets the program-name prefix and the hint to try --help; help and version
    // output leave m_error empty.
    if (!error.isEmpty()) {
        result.m_error = QCoreApplication::translate("CommandLine", "%1: %2 Try '%1 --help'.")
                             .arg(QString::fromLatin1(kProgram), error)
            + QLatin1Char('\n');
    }
    return result;
}

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
        "A small program launcher: 16 buttons for your programs, 8 for the desktop's tools,\n"
        "and a list of web sites. F10 opens the page area. A second start with the same\n"
        "data folder brings the running launcher to the front instead."));
    // Qt's own options are single-dash words (-platform xcb).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Show the version and exit."));
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QCoreApplication::translate("CommandLine", "Keep the data files (dockrun.kjt, Dockrun.pmj) in <folder>, created if missing."),
        QCoreApplication::translate("CommandLine", "folder"));
    const QCommandLineOption dataDirXdg(
        QStringLiteral("data-dir-xdg"),
        QCoreApplication::translate("CommandLine",
                                    "Keep the data files in $XDG_CONFIG_HOME/dockrunner (~/.config/dockrunner).\n"
                                    "Without either option they are kept in the current folder."));
    parser.addOptions({help, version, dataDir, dataDirXdg});
    addQtOptions(parser);

    const QString program = QString::fromLatin1(kProgram);
    // parse() is used rather than process(), so nothing is printed and the application does not
    // exit here; the text travels in the result instead.
    if (!parser.parse(arguments))
        return exitWith(kUsageError, {}, parser.errorText());
    // Help and version are answered before the checks below, so "--help extra" still prints help.
    if (parser.isSet(help)) {
        return exitWith(0, namingProgram(parser.helpText(), program), {});
    }
    if (parser.isSet(version))
        return exitWith(0, program + QLatin1Char(' ') + QString::fromLatin1(kVersion) + QLatin1Char('\n'), {});
    // Any positional argument is refused, and only the first is named in the message.
    if (!parser.positionalArguments().isEmpty())
        return exitWith(kUsageError, {},
                        QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(dataDir) && parser.isSet(dataDirXdg))
        return exitWith(kUsageError, {}, QCoreApplication::translate("CommandLine", "--data-dir and --data-dir-xdg cannot be used together."));
    // isSet() cannot tell how often an option was given; values() has one entry per --data-dir.
    if (parser.values(dataDir).size() > 1)
        return exitWith(kUsageError, {}, QCoreApplication::translate("CommandLine", "--data-dir is given more than once."));

    CommandLine result;
    if (parser.isSet(dataDir)) {
        result.m_folderChoice = DataFolderChoice::Given;
        result.m_folder = parser.value(dataDir);
        // "--data-dir=" gives an empty value, which is refused rather than falling back to the
        // working folder.
        if (result.m_folder.isEmpty())
            return exitWith(kUsageError, {}, QCoreApplication::translate("CommandLine", "--data-dir needs a folder."));
    } else if (parser.isSet(dataDirXdg)) {
        result.m_folderChoice = DataFolderChoice::UserConfig;
    }
    // The outcome stays Run, and m_folder is set only for the Given choice.
    return result;
}
