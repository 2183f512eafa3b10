// The longest stall of the event loop while the launcher saves a long site
// list as the user types: the launcher's window over a data folder whose
// site file holds 592,432 lines (10 MB), keystrokes into the list in bursts
// with pauses long enough for each burst to be saved. A timer ticking every
// millisecond measures each turn of the event loop; a turn that took long
// while a save was under way (from the save's start, a second after the last
// keystroke, to the new file in place) counts against the save, one during
// typing alone against typing.
// Usage: save_stall_bench FOLDER   (FOLDER/Dockrun.pmj is made and replaced)
#include "QuietDesktop.h"

#include "sites/SiteMemo.h"
#include "support/FakeSoundPlayer.h"
#include "window/TMainFrm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kBursts = 5;
constexpr int kKeysPerBurst = 4;
constexpr int kKeyIntervalMs = 120;
constexpr int kPauseMs = 2500;

void writeSiteFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray bytes;
    for (int k = 0; k < 592432; ++k)
        bytes += QByteArray("ab") + QByteArray::number(k).rightJustified(6, '0') + ".ex.org\r\n";
    file.write(bytes);
}

qint64 modifiedAt(const QString& path)
{
    return QFileInfo(path).exists() ? static_cast<qint64>(QFileInfo(path).lastModified().toMSecsSinceEpoch()) : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_stall_bench FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString sitePath = QDir(folder).filePath(QStringLiteral("Dockrun.pmj"));
    writeSiteFile(sitePath);
    NoShell shell;
    NoReporter errors;
    content::FakeSoundPlayer sound;
    TMainFrm window(shell, errors, sound, folder);
    window.show();
    sites::SiteMemo& memo = window.siteMemo();
    app.processEvents();

    QElapsedTimer clock;
    clock.start();
    qint64 lastTurn = 0;
    qint64 lastKey = -1;
    qint64 stamp = modifiedAt(sitePath);
    bool saving = false;
    int key = 0;
    qint64 longestSave = 0;
    qint64 longestTyping = 0;
    int saves = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        const qint64 turn = now - lastTurn;
        lastTurn = now;
        // The window's first turns (its first paint, the rest of it made
        // after) are neither typing nor saving.
        if (key == 0)
            return;
        // A save starts a second after the last keystroke: the turn that
        // took the snapshot ends after that.
        if (lastKey >= 0 && now - lastKey >= 1000 && !saving && stamp == modifiedAt(sitePath))
            saving = true;
        (saving ? longestSave : longestTyping) = std::max(saving ? longestSave : longestTyping, turn);
        if (saving && modifiedAt(sitePath) != stamp) {
            stamp = modifiedAt(sitePath);
            saving = false;
            lastKey = -1;
            ++saves;
        }
    });
    ticker.start(1);

    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        const int inBurst = key % kKeysPerBurst;
        memo.moveCursor(QTextCursor::Start);
        memo.insertPlainText(QStringLiteral("k"));
        lastKey = clock.elapsed();
        ++key;
        typist.start(inBurst == kKeysPerBurst - 1 ? kPauseMs : kKeyIntervalMs);
        if (key == kBursts * kKeysPerBurst)
            typist.stop();
    });
    typist.start(kPauseMs);
    QTimer::singleShot(kPauseMs + kBursts * (kPauseMs + kKeysPerBurst * kKeyIntervalMs) + 2000, &app,
                       &QApplication::quit);
    app.exec();
    std::printf("saves of the 10 MB site list: %d of %d bursts\n", saves, kBursts);
    std::printf("longest event-loop turn while a save ran: %lld ms\n", static_cast<long long>(longestSave));
    std::printf("longest event-loop turn while typing alone: %lld ms\n", static_cast<long long>(longestTyping));
    return saves == kBursts ? 0 : 1;
}
