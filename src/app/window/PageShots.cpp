/*
 * Runs timed window grabs. After a pause it saves the collapsed window, expands it, then shows
 * each page in turn and saves it after another pause. It closes the window after the last page.
 * m_page runs from -1 (collapsed) up to kPageCount, and each next() saves the current view before
 * moving on.
 */
#include "PageShots.h"

#include "TabbedNotebook.h"
#include "TMainFrm.h"
#include "WindowLayout.h"

#include <QDir>
#include <QPixmap>
#include <QTimer>

#include <algorithm>

namespace {

// Long enough for a page to be laid out and painted.
constexpr int kSettleMs = 400;
// The help text enters from the bottom of its page: by then it fills it.
constexpr qint64 kCreditsRiseMs = 30'000;

QString fileName(int number, const QString& caption)
{
    // Example: number 3 with caption "Web Sites" gives "3-web-sites".
    return QStringLiteral("%1-%2").arg(number).arg(caption.toLower().replace(QLatin1Char(' '), QLatin1Char('-')));
}

} // namespace

PageShots::PageShots(TMainFrm* window, const QString& folder)
    : QObject(window)
    , m_window(window)
    , m_folder(folder)
{
    m_clock.start();
    QTimer::singleShot(kSettleMs, this, &PageShots::next);
}

void PageShots::next()
{
    if (m_page < 0) {
        save(QStringLiteral("0-collapsed"));
        m_window->expand();
    } else {
        save(fileName(m_page + 1, QString::fromLatin1(WindowLayout::pageCaption(static_cast<Page>(m_page)))));
    }
    if (++m_page == kPageCount) {
        m_window->close();
        return;
    }
    const auto page = static_cast<Page>(m_page);
    m_window->tabber()->setActivePage(page);
    qint64 wait = kSettleMs;
    // The Help wait counts from construction, not from the page switch. Once 30 s have passed, the
    // usual 400 ms applies.
    if (page == Page::Help)
        wait = std::max(wait, kCreditsRiseMs - m_clock.elapsed());
    QTimer::singleShot(static_cast<int>(wait), this, &PageShots::next);
}

void PageShots::save(const QString& name)
{
    const QString path = QDir(m_folder).filePath(name + QStringLiteral(".png"));
    if (!m_window->grab().save(path))
        qWarning("Dockrunner: cannot write %s", qUtf8Printable(path));
}
