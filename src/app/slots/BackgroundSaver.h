#pragma once

#include "FileSaver.h"

#include <QMutex>
#include <QObject>
#include <QThreadPool>

#include <optional>

// A file written off the calling thread from a snapshot of what it should
// hold: a long site list takes far longer than a frame to write. At most one
// save is in flight; a save asked for meanwhile runs when it ends, from a
// snapshot taken then, so the file ends up with the latest text.
class BackgroundSaver final : public QObject, public FileSaver {
    Q_OBJECT

public:
    // The work of one save, made by the snapshot on the calling thread.
    using Job = std::function<Result<void>()>;

    explicit BackgroundSaver(std::function<Job()> snapshot, QObject* parent = nullptr);
    ~BackgroundSaver() override;

    void save(Finished finished) override;
    // A save still waiting to start is dropped: the save at exit follows.
    void finish() override;

    bool inFlight() const { return m_inFlight; }

private:
    void start();
    void ended();

    std::function<Job()> m_snapshot;
    QThreadPool m_pool;
    Finished m_finished;
    bool m_inFlight = false;
    bool m_again = false;
    QMutex m_lock;
    std::optional<Result<void>> m_result; // the ended save's, under m_lock
};
