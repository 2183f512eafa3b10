#include "AfterFirstPaint.h"
#include "ChildEnvironment.h"
#include "FirstPaintExit.h"
#include "InheritedDescriptors.h"
#include "LinuxShell.h"
#include "LoadedSoundPlayer.h"
#include "MessageBoxReporter.h"
#include "PageShots.h"
#include "SignalWatcher.h"
#include "StoredSound.h"
#include "TMainFrm.h"
#include "WindowLayout.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <csignal>

namespace {

// Every size the build drew into the program's resources.
QIcon WindowIcon()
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

} // namespace

int main(int argc, char* argv[])
{
    // Before Qt opens descriptors of its own: those handed to the launcher by
    // whoever started it must not reach the programs it starts, including
    // those the desktop's opener starts on its behalf.
    MarkInheritedDescriptorsCloseOnExec();
    // Taken before the platform starts, so that nothing it sets for itself
    // reaches the programs the launcher starts.
    const Environment childEnvironment = ChildEnvironment::withoutLauncherOnly(Environment::current());
    const QString exitAfterShow = qEnvironmentVariable("DOCKRUNNER_EXIT_AFTER_SHOW");
    const QString screenshotFolder = qEnvironmentVariable("DOCKRUNNER_SCREENSHOTS");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(WindowLayout::kTitle));
    // Lets a Wayland compositor match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("dockrunner"));
    ChildEnvironment::forgetLauncherOnly();
    // Without Arial Black, fontconfig's answer is DejaVu Sans, a face so wide
    // that help lines no longer fit their panel; Liberation Sans, drawn heavy
    // as the layout asks, keeps Arial's proportions.
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"));

    MessageBoxReporter errors;
    LinuxShell shell(errors, childEnvironment);
    // Loads the audio plugin on the first play.
    content::LoadedSoundPlayer sound(content::LoadedSoundPlayer::PluginFileFor(QCoreApplication::applicationDirPath()),
                                     content::StoredSoundUrl());
    TMainFrm MainFrm(shell, errors, sound, QDir::currentPath());
    errors.setOwner(&MainFrm);

    SignalWatcher signalWatcher({SIGTERM, SIGINT, SIGHUP});
    QObject::connect(&signalWatcher, &SignalWatcher::received, &MainFrm, &TMainFrm::endSession);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &MainFrm, &TMainFrm::endSession);
    // Reading the icon's images costs milliseconds (Qt looks through its image
    // plugins first); the window's first appearance does not wait for them.
    // Made before the start-up hook: the hook's watcher, made later, is asked
    // first, so the moment it records comes before the icon is read.
    new AfterFirstPaint(&MainFrm, [] { QApplication::setWindowIcon(WindowIcon()); });
    if (!exitAfterShow.isEmpty())
        new FirstPaintExit(&MainFrm, exitAfterShow);
    if (!screenshotFolder.isEmpty())
        new PageShots(&MainFrm, screenshotFolder);

    MainFrm.show();
    return app.exec();
}
