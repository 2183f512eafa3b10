#include "CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>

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
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

CommandLine CommandLine::exitWith(int code, const QString& output, const QString& error)
{
    CommandLine result;
    result.m_outcome = Outcome::Exit;
    result.m_exitCode = code;
    result.m_output = output;
    if (!error.isEmpty()) {
        result.m_error = QStringLiteral("%1: %2 Try '%1 --help'.\n").arg(QString::fromLatin1(kProgram), error);
    }
    return result;
}

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A small program launcher: 16 buttons for your programs, 8 for the desktop's tools,\n"
        "and a list of web sites. F10 opens the page area. A second start with the same\n"
        "data folder brings the running launcher to the front instead."));
    // Qt's own options are single-dash words (-platform xcb).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("Keep the data files (dockrun.kjt, Dockrun.pmj) in <folder>, created if missing."),
        QStringLiteral("folder"));
    const QCommandLineOption dataDirXdg(
        QStringLiteral("data-dir-xdg"),
        QStringLiteral("Keep the data files in $XDG_CONFIG_HOME/dockrunner (~/.config/dockrunner).\n"
                       "Without either option they are kept in the current folder."));
    parser.addOptions({help, version, dataDir, dataDirXdg});
    addQtOptions(parser);

    const QString program = QString::fromLatin1(kProgram);
    if (!parser.parse(arguments))
        return exitWith(kUsageError, {}, parser.errorText());
    if (parser.isSet(help)) {
        // helpText() names the program from the application object, which does not exist yet.
        QString text = parser.helpText();
        text.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")), QStringLiteral("Usage: ") + program);
        return exitWith(0, text, {});
    }
    if (parser.isSet(version))
        return exitWith(0, program + QLatin1Char(' ') + QString::fromLatin1(kVersion) + QLatin1Char('\n'), {});
    if (!parser.positionalArguments().isEmpty())
        return exitWith(kUsageError, {},
                        QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(dataDir) && parser.isSet(dataDirXdg))
        return exitWith(kUsageError, {}, QStringLiteral("--data-dir and --data-dir-xdg cannot be used together."));
    if (parser.values(dataDir).size() > 1)
        return exitWith(kUsageError, {}, QStringLiteral("--data-dir is given more than once."));

    CommandLine result;
    if (parser.isSet(dataDir)) {
        result.m_folderChoice = DataFolderChoice::Given;
        result.m_folder = parser.value(dataDir);
        if (result.m_folder.isEmpty())
            return exitWith(kUsageError, {}, QStringLiteral("--data-dir needs a folder."));
    } else if (parser.isSet(dataDirXdg)) {
        result.m_folderChoice = DataFolderChoice::UserConfig;
    }
    return result;
}
