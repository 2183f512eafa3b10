/*
 * Runs each save's job on a one-thread pool and keeps at most one job running at a time. The
 * worker stores its result under the lock and queues ended() back to this object's thread. ended()
 * then reports the result and starts a save that was asked for in the meantime, from a fresh
 * snapshot.
 */
#include "BackgroundSaver.h"

#include <QMutexLocker>

BackgroundSaver::BackgroundSaver(std::function<Job()> snapshot, QObject* parent)
    : QObject(parent)
    , m_snapshot(std::move(snapshot))
{
    m_pool.setMaxThreadCount(1);
}

BackgroundSaver::~BackgroundSaver()
{
    // Waits for a job still running, which uses this object, before the members go.
    m_pool.waitForDone();
}

void BackgroundSaver::save(Finished finished)
{
    // Replaces any earlier callback, so the save already running reports through this one as well.
    m_finished = std::move(finished);
    if (m_inFlight) {
        m_again = true;
        return;
    }
    start();
}

void BackgroundSaver::start()
{
    m_inFlight = true;
    // The snapshot is taken here, on the calling thread, so the job writes the text as it stands
    // at this call.
    m_pool.start([this, job = m_snapshot()] {
        Result<void> result = job();
        {
            const QMutexLocker locker(&m_lock);
            m_result = std::move(result);
        }
        // Gone with this object, should it be destroyed first.
        QMetaObject::invokeMethod(this, &BackgroundSaver::ended, Qt::QueuedConnection);
    });
}

void BackgroundSaver::ended()
{
    std::optional<Result<void>> result;
    {
        const QMutexLocker locker(&m_lock);
        result.swap(m_result);
    }
    // finish() took it already.
    if (!result)
        return;
    m_inFlight = false;
    if (m_finished)
        m_finished(*result);
    if (std::exchange(m_again, false))
        start();
}

void BackgroundSaver::finish()
{
    m_again = false;
    // Runs the pending report at once; the ended() already queued then finds no result and
    // returns.
    m_pool.waitForDone();
    ended();
}
