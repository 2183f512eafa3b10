/*
 * Sets up one launcher window over its own data folder, with a fake shell, reporter and sound
 * player, for the window tests. The constructor first writes the requested slot and site files,
 * then builds the TMainFrm that reads them, then hands the window and the reporter to the fake
 * shell. The helpers find children by object name, show and expand the window, and click tabs by
 * caption. sampleSlots and makeSlotFileUnwritable prepare the slot file's contents or make its
 * save fail.
 */
#pragma once

// One launcher window over a data folder of its own, with fakes for the
// desktop: shared by the window's tests.

#include "sites/SiteMemo.h"
#include "window/TabbedNotebook.h"
#include "window/TabStrip.h"
#include "window/TMainFrm.h"

#include "support/FakeReporter.h"
#include "support/FakeShell.h"
#include "support/FakeSoundPlayer.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

struct Launcher {
    // The data files to start with: a null array means no file at all.
    struct Files {
        // Null by default, so no slot file is written.
        QByteArray slotFile;
        // Empty but not null, so an empty site file is written unless a test asks for none.
        QByteArray siteFile = QByteArray("");
    };

    // Writes the given slot file and an empty site file.
    explicit Launcher(const QByteArray& slotFile, const QString& dataFolder = QString())
        : Launcher(Files{slotFile}, dataFolder)
    {
    }

    explicit Launcher(const Files& files, const QString& dataFolder = QString())
    {
        // The temporary folder exists either way, but it is used only when no folder is given.
        folder = dataFolder.isEmpty() ? temporary.path() : dataFolder;
        if (!files.slotFile.isNull())
            writeFile(slotFilePath(), files.slotFile);
        if (!files.siteFile.isNull())
            writeFile(siteFilePath(), files.siteFile);
        // The window is built after the files are written, because tests check its errors straight
        // after construction.
        window = std::make_unique<TMainFrm>(shell, errors, sound, folder);
        shell.window = window.get();
        shell.errors = &errors;
    }

    QString slotFilePath() const { return QDir(folder).filePath(QStringLiteral("dockrun.kjt")); }
    QString siteFilePath() const { return QDir(folder).filePath(QStringLiteral("Dockrun.pmj")); }

    template <typename T = QWidget>
    T* child(const QString& name) const
    {
        // A missing child ends the whole run with qFatal instead of returning null for a later
        // crash.
        T* found = window->findChild<T*>(name);
        if (!found)
            qFatal("no child %s", qPrintable(name));
        return found;
    }
    // The object name is the prefix followed by the number; for example, edit("exe", 3) finds
    // "exe3".
    QLineEdit* edit(const char* prefix, int k) const { return child<QLineEdit>(prefix + QString::number(k)); }
    QToolButton* button(const char* prefix, int k) const { return child<QToolButton>(prefix + QString::number(k)); }
    TabStrip* tabs() const { return window->tabber()->tabs(); }
    sites::SiteMemo* memo() const { return &window->siteMemo(); }

    void show()
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("window not exposed");
    }
    void clickTab(const char* caption)
    {
        for (int i = 0; i < tabs()->count(); ++i) {
            if (tabs()->caption(i) == QLatin1String(caption))
                QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(i).center());
        }
    }
    void expand() { QTest::keyClick(window.get(), Qt::Key_F10); }

    QTemporaryDir temporary;
    QString folder;
    FakeShell shell;
    FakeReporter errors;
    content::FakeSoundPlayer sound;
    // Declared last, so the window is destroyed first, before the fakes it points to and the
    // temporary folder.
    std::unique_ptr<TMainFrm> window;
};

// Slot k: folder "/slot/k", executable "prog-k", caption "Caption k"; slot 16 empty.
inline QByteArray sampleSlots()
{
    QList<QByteArray> lines;
    // Each slot is three lines in the order folder, program, caption.
    for (int k = 1; k <= 15; ++k) {
        const QByteArray n = QByteArray::number(k);
        lines << "/slot/" + n << "prog-" + n << "Caption " + n;
    }
    // Slot 16 is three empty lines, and crLfLines ends every line with CR LF.
    return crLfLines(lines + QList<QByteArray>{{}, {}, {}});
}

// A directory where the slot file was: its save fails, even for root.
inline void makeSlotFileUnwritable(const Launcher& launcher)
{
    // The directory takes the file's name, so writing a file there fails.
    QFile::remove(launcher.slotFilePath());
    QDir().mkdir(launcher.slotFilePath());
}
