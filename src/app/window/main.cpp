#include "AfterFirstPaint.h"
#include "BringToFront.h"
#include "FirstPaintExit.h"
#include "HintDelayStyle.h"
#include "MessageBoxReporter.h"
#include "PageShots.h"
#include "PixelsOverConnection.h"
#include "SignalWatcher.h"
#include "TMainFrm.h"
#include "WindowLayout.h"
#include "content/LoadedSoundPlayer.h"
#include "content/StoredSound.h"
#include "language/UserLanguage.h"
#include "launch/ChildEnvironment.h"
#include "launch/InheritedDescriptors.h"
#include "launch/LinuxShell.h"
#include "startup/CommandLine.h"
#include "startup/DataFolder.h"
#include "startup/HandOver.h"
#include "startup/InstanceGuard.h"
#include "startup/InstanceServer.h"
#include "startup/PrivateFolder.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QPixmap>
#include <QStyle>

#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

// Every size the build drew into the program's resources.
QIcon windowIcon()
{
    QIcon icon;
    // Compared by hand: a name filter would compile a regular expression.
    QDirIterator files(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        if (files.fileName() != QLatin1String("dockrunner.png"))
            continue;
        // Read as PNG, no guessing: to guess, Qt loads its image plugins and asks each.
        QImageReader reader(files.filePath(), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImageReader(&reader));
    }
    return icon;
}

QStringList arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int printAndExit(const CommandLine& commandLine)
{
    std::fputs(qPrintable(commandLine.output()), stdout);
    std::fputs(qPrintable(commandLine.error()), stderr);
    return commandLine.exitCode();
}

int fail(const QString& error)
{
    std::fprintf(stderr, "dockrunner: %s\n", qPrintable(error));
    return 1;
}

// Says what `say` words in the user's language, for a start that ends before
// the launcher's application exists: a core application (no display needed)
// carries the catalogue just for that, so a start that goes on pays nothing.
int inUserLanguage(int argc, char* argv[], const std::function<int()>& say)
{
    QCoreApplication app(argc, argv);
    const UserLanguage language(QLocale::system(), UserLanguage::folderBesideProgram());
    return say();
}

// A later start over a data folder that a running launcher holds: it only
// summons that launcher and ends, without a window and without touching the
// data files.
int handOverTo(const InstanceGuard& guard, int argc, char* argv[])
{
    constexpr int kAnswerWithinMs = 5000;
    QCoreApplication app(argc, argv);
    const UserLanguage language(QLocale::system(), UserLanguage::folderBesideProgram());
    const Result<void> answered = HandOver::send(guard.serverName(), qgetenv("XDG_ACTIVATION_TOKEN"), kAnswerWithinMs);
    if (answered.succeeded())
        return 0;
    return fail(QCoreApplication::translate("main",
                                            "another Dockrunner holds this data folder but cannot be reached (%1); "
                                            "if none is running, remove %2 from the data folder")
                    .arg(answered.error(), QString::fromLatin1(InstanceGuard::kLockName)));
}

// The hooks for measuring and showing the launcher.
struct Hooks {
    QString exitAfterShow;
    QString screenshotFolder;
};

Hooks readHooks()
{
    return {qEnvironmentVariable("DOCKRUNNER_EXIT_AFTER_SHOW"), qEnvironmentVariable("DOCKRUNNER_SCREENSHOTS")};
}

// What the window needs from the start before it: the environment of the
// programs it starts, its data folder and the folder's lock, the hooks.
struct Start {
    const Environment& childEnvironment;
    const QString& dataFolder;
    const InstanceGuard& guard;
    InstanceGuard::Standing standing;
    const Hooks& hooks;
};

// The application as the window expects it, before any widget exists.
void setUpApplication()
{
    QApplication::setApplicationName(QString::fromLatin1(WindowLayout::kTitle));
    // Lets a Wayland compositor match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("dockrunner"));
    ChildEnvironment::forgetLauncherOnly();
    // Without Arial Black, fontconfig's answer is DejaVu Sans, a face so wide
    // that help lines do not fit their panel; Liberation Sans, drawn heavy
    // as the layout asks, keeps Arial's proportions.
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"));
    // Set before the window is built: set later, every widget built would be
    // polished again.
    QApplication::setStyle(new HintDelayStyle(QApplication::style()->name(), WindowLayout::kHintDelayMs));
}

// Listening before the window reads its files: a later start then finds
// this one even while a message box about a file holds the start-up.
void listenForLaterStarts(InstanceServer& instances, const Start& start)
{
    if (start.standing != InstanceGuard::Standing::First) {
        qWarning("Dockrunner: cannot lock the data folder; a second start will open a second window");
        return;
    }
    if (const Result<void> listening = instances.listen(start.guard.serverName()); listening.failed())
        qWarning("Dockrunner: a second start will not find this one: %s", qUtf8Printable(listening.error()));
}

// Work put off until the window is up, and the hooks the environment asks for.
void addFirstPaintHooks(TMainFrm& window, const Hooks& hooks)
{
    // Reading the icon's images costs milliseconds (Qt looks through its image
    // plugins first); the window's first appearance does not wait for them.
    // Made before the start-up hook: the hook's watcher, made later, is asked
    // first, so the moment it records comes before the icon is read.
    new AfterFirstPaint(&window, [] { QApplication::setWindowIcon(windowIcon()); });
    if (!hooks.exitAfterShow.isEmpty())
        new FirstPaintExit(&window, hooks.exitAfterShow);
    if (!hooks.screenshotFolder.isEmpty())
        new PageShots(&window, hooks.screenshotFolder);
}

// The launcher itself: the application, its window and what ends it.
int runLauncher(int argc, char* argv[], const Start& start)
{
    auto pixelsOverConnection = std::make_optional<PixelsOverConnection>();
    QApplication app(argc, argv);
    pixelsOverConnection.reset();
    setUpApplication();
    InstanceServer instances;
    listenForLaterStarts(instances, start);

    // Before anything that shows a text: each is translated when it is made.
    const UserLanguage language(QLocale::system(), UserLanguage::folderBesideProgram());
    MessageBoxReporter errors;
    LinuxShell shell(errors, start.childEnvironment);
    // Loads the audio plugin on the first play.
    content::LoadedSoundPlayer sound(content::LoadedSoundPlayer::pluginFileFor(QCoreApplication::applicationDirPath()),
                                     content::storedSoundUrl());
    TMainFrm MainFrm(shell, errors, sound, start.dataFolder);
    errors.setOwner(&MainFrm);
    QObject::connect(&instances, &InstanceServer::summoned, &MainFrm,
                     [&MainFrm](const QByteArray& token) { bringToFront(MainFrm, token); });
    SignalWatcher signalWatcher({SIGTERM, SIGINT, SIGHUP});
    QObject::connect(&signalWatcher, &SignalWatcher::received, &MainFrm, &TMainFrm::endSession);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &MainFrm, &TMainFrm::endSession);
    addFirstPaintHooks(MainFrm, start.hooks);

    MainFrm.show();
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    // Before Qt opens descriptors of its own: those handed to the launcher by
    // whoever started it must not reach the programs it starts, including
    // those the desktop's opener starts on its behalf.
    markInheritedDescriptorsCloseOnExec();
    // Taken before the platform starts, so that nothing it sets for itself
    // reaches the programs the launcher starts.
    const Environment childEnvironment = ChildEnvironment::withoutLauncherOnly(Environment::current());
    // Read before the application forgets them with the rest of the
    // launcher's own environment.
    const Hooks hooks = readHooks();

    // All before the platform starts: a mistyped option, a folder that cannot
    // be made or a launcher already running there needs no display.
    // A start that ends here words its answer again, in the user's language.
    const QStringList words = arguments(argc, argv);
    const CommandLine commandLine = CommandLine::parse(words);
    if (commandLine.outcome() == CommandLine::Outcome::Exit)
        return inUserLanguage(argc, argv, [&] { return printAndExit(CommandLine::parse(words)); });
    const DataFolder dataFolder
        = DataFolder::prepare(commandLine, QProcessEnvironment::systemEnvironment(), QDir::currentPath());
    if (!dataFolder.ok())
        return inUserLanguage(argc, argv, [&] { return fail(dataFolder.error()); });
    InstanceGuard guard(dataFolder.path(),
                        PrivateFolder::forHandOver(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath()));
    const InstanceGuard::Standing standing = guard.claim();
    if (standing == InstanceGuard::Standing::Running)
        return handOverTo(guard, argc, argv);
    return runLauncher(argc, argv, {childEnvironment, dataFolder.path(), guard, standing, hooks});
}
