// The first chime's delay: the launcher's window with a list of 50 sites, on
// the display, its Web Sites page open; a double-click on a site name, and
// the time from the double-click to the moment the chime's play call has been
// made (the sound plugin loaded, Qt Multimedia asked for an output, the sound
// effect told to play). One cold first chime per process: bench/startup.sh
// runs it several times and prints the median.
#include "QuietDesktop.h"
#include "content/LoadedSoundPlayer.h"
#include "content/StoredSound.h"
#include "launch/ErrorReporter.h"
#include "launch/Shell.h"
#include "sites/SiteMemo.h"
#include "window/TabbedNotebook.h"
#include "window/TabStrip.h"
#include "window/TMainFrm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <cstdio>
#include <optional>

namespace {

// The launcher's player, noting when its play call returns.
class TimedPlayer final : public content::SoundPlayer {
public:
    explicit TimedPlayer(content::SoundPlayer& player)
        : m_player(player)
    {
    }
    void playSelectionSound() override
    {
        m_player.playSelectionSound();
        if (!played)
            played = clock.nsecsElapsed();
    }
    QElapsedTimer clock;
    std::optional<qint64> played;

private:
    content::SoundPlayer& m_player;
};

void OpenPage(TMainFrm& window, const char* caption)
{
    TabStrip* tabs = window.tabber()->tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->caption(i) == QLatin1String(caption))
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
    }
}

void DoubleClickFirstSite(sites::SiteMemo& memo)
{
    QTextCursor at(memo.document()->firstBlock());
    at.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
    QTest::mouseDClick(memo.viewport(), Qt::LeftButton, {}, memo.cursorRect(at).center());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    QFile sites(QDir(folder.path()).filePath(QStringLiteral("Dockrun.pmj")));
    if (!sites.open(QIODevice::WriteOnly))
        return 1;
    for (int k = 1; k <= 50; ++k)
        sites.write(QByteArray("site") + QByteArray::number(k) + ".example.org\r\n");
    sites.close();

    NoShell shell;
    NoReporter errors;
    content::LoadedSoundPlayer player(content::LoadedSoundPlayer::pluginFileFor(QStringLiteral(DOCKRUNNER_PROGRAM_DIR)),
                                      content::storedSoundUrl());
    TimedPlayer sound(player);
    TMainFrm window(shell, errors, sound, folder.path());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::keyClick(&window, Qt::Key_F10);
    OpenPage(window, "Web Sites");
    sites::SiteMemo* memo = &window.siteMemo();
    QTest::qWait(200);

    sound.clock.start();
    DoubleClickFirstSite(*memo);
    if (!sound.played) {
        std::fprintf(stderr, "no chime\n");
        return 1;
    }
    std::printf("%.1f\n", double(*sound.played) / 1e6);
    window.close();
    return 0;
}
