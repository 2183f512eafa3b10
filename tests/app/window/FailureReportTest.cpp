/*
 * Checks FailureReport, which turns failure reasons into sentences and reports them through a
 * reporter or standard error. The first test covers sentence() alone. The others feed lists of
 * Result values to report() and inspect what a FakeReporter or a captured Qt message handler
 * received.
 */
#include "window/FailureReport.h"

#include "support/FakeReporter.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(FailureReport, AReasonBecomesASentenceUnlessItEndsInAFullStopOrAMarkBelowIt)
{
    struct Case {
        const char* reason;
        const char* sentence;
    } cases[] = {
        {"Cannot open file dockrun.kjt", "Cannot open file dockrun.kjt."},
        {"Cannot find \"x\". Looked on PATH.", "Cannot find \"x\". Looked on PATH."},
        {"mode 0700 wanted:", "mode 0700 wanted:."},
        {"the folder \"/a b\"", "the folder \"/a b\""},
        {"cannot enter it (denied)", "cannot enter it (denied)"},
        {"gone!", "gone!"},
        {"a path ending in a hyphen -", "a path ending in a hyphen -"},
        {"a path ending in a slash /", "a path ending in a slash /."},
        {"", ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(FailureReport::sentence(QString::fromUtf8(k.reason)), QString::fromUtf8(k.sentence)) << k.reason;
}

// Successes are skipped, and each failure becomes a sentence on its own line of a single message.
TEST(FailureReport, AllFailuresOfAMomentShowInOneBoxEachOnALine)
{
    FakeReporter errors;
    const FailureReport report(errors);
    report.report({Result<void>::failure(QStringLiteral("Cannot create file dockrun.kjt")), Result<void>::success(),
                   Result<void>::failure(QStringLiteral("Cannot create file Dockrun.pmj"))});
    EXPECT_EQ(errors.messages,
              QStringList{QStringLiteral("Cannot create file dockrun.kjt.\nCannot create file Dockrun.pmj.")});
}

// Neither a list of successes nor an empty string list shows anything.
TEST(FailureReport, NothingShowsWhenEverythingSucceeded)
{
    FakeReporter errors;
    const FailureReport report(errors);
    report.report({Result<void>::success(), Result<void>::success()});
    report.report(QStringList());
    EXPECT_EQ(errors.messages, QStringList());
}

// A captureless lambda cannot reach a local list, so the installed handler collects into this
// global.
QStringList g_warnings;

TEST(FailureReport, WithNoOneToAnswerABoxTheReasonsGoToStandardError)
{
    FakeReporter errors;
    FailureReport report(errors);
    report.setAudience(FailureReport::Audience::StandardError);
    g_warnings.clear();
    // The previous handler is restored before the checks, so later Qt messages go where they
    // normally would.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { g_warnings << message; });
    report.report({Result<void>::failure(QStringLiteral("Cannot create file dockrun.kjt")),
                   Result<void>::failure(QStringLiteral("Cannot create file Dockrun.pmj"))});
    qInstallMessageHandler(previous);
    EXPECT_EQ(errors.messages, QStringList());
    // With the StandardError audience, the reporter gets nothing and each reason becomes its own
    // warning, prefixed with the program name.
    EXPECT_EQ(g_warnings, (QStringList{QStringLiteral("Dockrunner: Cannot create file dockrun.kjt."),
                                       QStringLiteral("Dockrunner: Cannot create file Dockrun.pmj.")}));
}

} // namespace
