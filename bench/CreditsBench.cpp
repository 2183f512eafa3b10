// What the Help page's scrolling credits cost while they scroll: the
// launcher's window is shown on the display (Xvfb in bench/credits.sh) with
// its Help page open for CREDITS_SECONDS (default 10) after a second to
// settle, and the program's processor time over that span is printed as a
// share of one core, with its wake-ups (event loop returns from waiting) and
// the panel's paints per second; then the same with another page open and
// with the window hidden.
#include "QuietDesktop.h"
#include "content/CreditsCycle.h"
#include "launch/ErrorReporter.h"
#include "launch/Shell.h"
#include "support/FakeSoundPlayer.h"
#include "support/PaintCounter.h"
#include "window/PixelsOverConnection.h"
#include "window/TabbedNotebook.h"
#include "window/TabStrip.h"
#include "window/TMainFrm.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <optional>

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Span {
    double cpu = 0;
    int wakeUps = 0;
    int paints = 0;
    double seconds = 0;
};

// Runs the event loop for `ms` and reports what the program did meanwhile.
Span Measure(PaintCounter& counter, int ms)
{
    int wakeUps = 0;
    const auto connection = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                                             [&] { ++wakeUps; });
    const int paints = counter.paints;
    const double cpu = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    // A loop of its own: quitting the application would close the window.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return {CpuSeconds() - cpu, wakeUps, counter.paints - paints, clock.elapsed() / 1000.0};
}

void Print(const char* what, const Span& span)
{
    std::printf("%s: %.2f %% of a core over %.1f s, %.1f wake-ups/s, %.1f paints/s\n", what,
                100.0 * span.cpu / span.seconds, span.seconds, span.wakeUps / span.seconds,
                span.paints / span.seconds);
}

void OpenPage(TMainFrm& window, const char* caption)
{
    TabStrip* tabs = window.tabber()->tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->caption(i) == QLatin1String(caption))
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Made as the launcher makes its application.
    auto pixelsOverConnection = std::make_optional<PixelsOverConnection>();
    QApplication app(argc, argv);
    pixelsOverConnection.reset();
    const int seconds = qEnvironmentVariableIsSet("CREDITS_SECONDS") ? qEnvironmentVariableIntValue("CREDITS_SECONDS") : 10;
    QTemporaryDir folder;
    NoShell shell;
    NoReporter errors;
    content::FakeSoundPlayer sound;
    TMainFrm window(shell, errors, sound, folder.path());
    PaintCounter counter(*window.findChild<QWidget*>(QStringLiteral("helper")));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::keyClick(&window, Qt::Key_F10);
    OpenPage(window, "Help");
    Measure(counter, 1000);

    // The text rises a pixel a step: the paints a second are its steps.
    Print("Help page, scrolling", Measure(counter, seconds * 1000));
    std::printf("(steps due: %.0f a second)\n", 1000.0 / content::CreditsCycle::kStepMs);
    OpenPage(window, "Main");
    Measure(counter, 500);
    Print("Main page", Measure(counter, 3000));
    OpenPage(window, "Help");
    window.hide();
    Measure(counter, 500);
    Print("window hidden", Measure(counter, 3000));
    return 0;
}
