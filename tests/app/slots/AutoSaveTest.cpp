/*
 * Tests AutoSave, which saves registered FileSaver objects once typing pauses and reports save
 * errors through a callback. It also tests BackgroundSaver, which runs save jobs with at most one
 * in flight. ScriptedSaver answers each save at once with its next scripted result and counts
 * calls. Timers and finished callbacks arrive only through the Qt event loop, so the tests pump it
 * with runUntil and runFor.
 */
#include "slots/AutoSave.h"
#include "slots/BackgroundSaver.h"
#include "slots/FileSaver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSemaphore>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <deque>

namespace {

using namespace std::chrono_literals;

// Lets the event loop run until `done` holds or two seconds have passed.
template <typename Done>
bool runUntil(Done done)
{
    const QDeadlineTimer deadline(2s);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // done() is checked once more, so a condition met during the last pass still counts.
    return done();
}

// Runs the loop for the whole time with no exit condition, to show that nothing more happens.
void runFor(std::chrono::milliseconds time)
{
    const QDeadlineTimer deadline(time);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A file whose saves give the results it is told, then success.
class ScriptedSaver final : public FileSaver {
public:
    explicit ScriptedSaver(std::deque<Result<void>> results = {})
        : m_results(std::move(results))
    {
    }
    void save(Finished finished) override
    {
        ++saves;
        // Scripted results are used in order, and after them every save succeeds.
        Result<void> result = Result<void>::success();
        if (!m_results.empty()) {
            result = m_results.front();
            m_results.pop_front();
        }
        finished(result);
    }
    void finish() override { ++finishes; }

    int saves = 0;
    int finishes = 0;

private:
    std::deque<Result<void>> m_results;
};

class AutoSaveTest : public testing::Test {
protected:
    // A 40 ms pause keeps the timer-driven tests short.
    AutoSave m_autoSave{[this](const QString& error) { m_reports << error; }, 40ms};
    QStringList m_reports;
};

TEST_F(AutoSaveTest, ChangesInQuickSuccessionAreSavedOnceAfterThePause)
{
    // A pause far longer than the time between keys, so that a loaded
    // machine that runs the loop late still sees one burst of typing.
    AutoSave autoSave([this](const QString& error) { m_reports << error; }, 400ms);
    ScriptedSaver slotSaver;
    ScriptedSaver siteSaver;
    // add returns the index that changed() takes.
    const int slotFile = autoSave.add(slotSaver);
    autoSave.add(siteSaver);
    // Eight changes 10 ms apart, about 80 ms in all, fall well inside the 400 ms pause.
    for (int key = 0; key < 8; ++key) {
        autoSave.changed(slotFile);
        runFor(10ms);
    }
    ASSERT_TRUE(runUntil([&] { return slotSaver.saves > 0; }));
    // Waiting past another pause shows that no second save follows.
    runFor(500ms);
    EXPECT_EQ(slotSaver.saves, 1);
    EXPECT_EQ(siteSaver.saves, 0) << "a file that did not change is not written";
}

TEST_F(AutoSaveTest, AFailingFileIsReportedOnceAndTriedAgainAtEachChange)
{
    const Result<void> full = Result<void>::failure(QStringLiteral("Cannot create file dockrun.kjt"));
    // The slot file fails three times, succeeds, then fails once more, so only its first and last
    // failures are expected in the reports.
    ScriptedSaver slotSaver({full, full, full, Result<void>::success(), full});
    ScriptedSaver siteSaver({Result<void>::failure(QStringLiteral("Cannot create file Dockrun.pmj"))});
    const int slotFile = m_autoSave.add(slotSaver);
    const int siteFile = m_autoSave.add(siteSaver);
    m_autoSave.changed(siteFile);
    for (int change = 1; change <= 5; ++change) {
        m_autoSave.changed(slotFile);
        // Each change waits for its own save, so five changes make five attempts.
        ASSERT_TRUE(runUntil([&] { return slotSaver.saves == change; }));
    }
    EXPECT_EQ(m_reports,
              QStringList({QStringLiteral("Cannot create file dockrun.kjt"), QStringLiteral("Cannot create file Dockrun.pmj"),
                           QStringLiteral("Cannot create file dockrun.kjt")}))
        << "once when it first fails, once more when it fails again after a save went through";
}

TEST_F(AutoSaveTest, StopLeavesPendingChangesToTheExitSaveAndWaitsForEveryFile)
{
    ScriptedSaver slotSaver;
    const int slotFile = m_autoSave.add(slotSaver);
    m_autoSave.changed(slotFile);
    // After stop, neither the change made before it nor the one after it is saved by the timer,
    // while finish is called exactly once.
    m_autoSave.stop();
    m_autoSave.changed(slotFile);
    runFor(150ms);
    EXPECT_EQ(slotSaver.saves, 0);
    EXPECT_EQ(slotSaver.finishes, 1);
}

// A save job that waits until the test lets it go.
struct HeldJobs {
    QSemaphore release;
    std::atomic<int> running = 0;
    std::atomic<int> mostAtOnce = 0;
    QStringList written; // in the order the jobs ran
    QString text; // what a snapshot takes

    BackgroundSaver::Job job()
    {
        return [this, snapshot = text] {
            // mostAtOnce records the highest number of jobs running together.
            mostAtOnce = std::max(mostAtOnce.load(), ++running);
            release.acquire();
            written << snapshot;
            --running;
            return Result<void>::success();
        };
    }
};

TEST(BackgroundSaverTest, OneSaveInFlightAndTheLastTextWrittenLast)
{
    HeldJobs jobs;
    // The saver calls this factory for each job it starts.
    BackgroundSaver saver([&] { return jobs.job(); });
    int finished = 0;
    const auto count = [&](const Result<void>&) { ++finished; };
    for (const char* text : {"first", "second", "third"}) {
        jobs.text = QString::fromLatin1(text);
        saver.save(count);
    }
    // Two permits let through the two jobs expected to run: "first", and the last text once
    // "third" has replaced the waiting "second".
    jobs.release.release(2);
    ASSERT_TRUE(runUntil([&] { return finished == 2; }));
    runFor(50ms);
    EXPECT_EQ(jobs.written, QStringList({QStringLiteral("first"), QStringLiteral("third")}));
    // A count of 1 proves that no two jobs ran at the same time.
    EXPECT_EQ(jobs.mostAtOnce, 1);
    EXPECT_FALSE(saver.inFlight());
}

TEST(BackgroundSaverTest, FinishWaitsForTheSaveInFlightAndDropsTheOneWaiting)
{
    HeldJobs jobs;
    BackgroundSaver saver([&] { return jobs.job(); });
    Result<void> last = Result<void>::failure(QStringLiteral("not finished"));
    saver.save([&](const Result<void>& result) { last = result; });
    saver.save([&](const Result<void>& result) { last = result; });
    // Only one job is released; finish must block until it returns, and the second, waiting job
    // never starts.
    jobs.release.release(1);
    saver.finish();
    EXPECT_EQ(last, Result<void>::success());
    EXPECT_EQ(jobs.written.size(), 1);
    EXPECT_FALSE(saver.inFlight());
}

} // namespace

int main(int argc, char** argv)
{
    // The event loop that delivers the queued callbacks needs a QCoreApplication.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
