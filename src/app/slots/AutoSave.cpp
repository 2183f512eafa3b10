/*
 * Puts off saves until the changes pause. changed() marks a file and restarts a single-shot timer;
 * when the timer fires, each marked file goes to its FileSaver. The result comes back in saved(),
 * and stop() ends marking and finishes every saver.
 */
#include "AutoSave.h"

#include "FileSaver.h"
#include "result/Result.h"

AutoSave::AutoSave(std::function<void(const QString&)> report, std::chrono::milliseconds pause, QObject* parent)
    : QObject(parent)
    , m_report(std::move(report))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(pause);
    connect(&m_timer, &QTimer::timeout, this, &AutoSave::saveChanged);
}

int AutoSave::add(FileSaver& saver)
{
    m_files.push_back({&saver});
    return static_cast<int>(m_files.size()) - 1;
}

void AutoSave::changed(int file)
{
    if (m_stopped)
        return;
    m_files.at(file).changed = true;
    // Every change puts the save off again: typing writes nothing until it pauses.
    m_timer.start();
}

void AutoSave::saveChanged()
{
    for (int file = 0; file < static_cast<int>(m_files.size()); ++file) {
        // The mark is cleared before the save starts, so a change during that save marks the file
        // again.
        if (!std::exchange(m_files[file].changed, false))
            continue;
        m_files[file].saver->save([this, file](const Result<void>& result) { saved(file, result); });
    }
}

void AutoSave::saved(int file, const Result<void>& result)
{
    File& saved = m_files.at(file);
    // A report comes only when a file goes from succeeding to failing: three failed saves in a row
    // give one report, and a success clears the flag.
    const bool wasFailing = std::exchange(saved.failing, result.failed());
    if (result.failed() && !wasFailing && !m_stopped)
        m_report(result.error());
}

void AutoSave::stop()
{
    m_stopped = true;
    m_timer.stop();
    for (File& file : m_files)
        file.saver->finish();
}
