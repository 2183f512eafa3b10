#pragma once

#include "result/Result.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

class FileSaver;

// Saves the data files as the user goes: a file changed is written once the
// changes have paused for a moment, through the same atomic save as at exit,
// so that a kill or a power cut loses at most the last second. A file that
// cannot be written is reported once, not at every keystroke; it is tried
// again at its next change, and reported again only after it has been
// written once more.
class AutoSave final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kPause{1000};

    explicit AutoSave(std::function<void(const QString&)> report, std::chrono::milliseconds pause = kPause,
                      QObject* parent = nullptr);

    // The files are numbered in the order they are added, from 0.
    int add(FileSaver& saver);
    void changed(int file);
    // No more saves: the changed files are left to the save at exit, which
    // runs once this returns and no save is in flight any more.
    void stop();

private:
    struct File {
        FileSaver* saver;
        bool changed = false;
        bool failing = false;
    };

    void saveChanged();
    void saved(int file, const Result<void>& result);

    std::function<void(const QString&)> m_report;
    QTimer m_timer;
    std::vector<File> m_files;
    bool m_stopped = false;
};
