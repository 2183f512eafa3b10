/*
 * Gathers failure reasons and makes each one a sentence. By the set audience, it shows them in one
 * error box, one per line, or writes each as a warning line.
 */
#include "FailureReport.h"

#include "launch/ErrorReporter.h"

FailureReport::FailureReport(ErrorReporter& errors)
    : m_errors(errors)
{
}

void FailureReport::report(std::initializer_list<Result<void>> results) const
{
    QStringList reasons;
    for (const Result<void>& result : results) {
        if (result.failed())
            reasons << result.error();
    }
    report(reasons);
}

void FailureReport::report(const QStringList& reasons) const
{
    QStringList lines;
    for (const QString& reason : reasons)
        lines << sentence(reason);
    // With no reasons, no box is shown and nothing is written.
    if (lines.isEmpty())
        return;
    if (m_audience == Audience::User) {
        m_errors.showError(lines.join(QLatin1Char('\n')));
        return;
    }
    for (const QString& line : lines)
        qWarning("Dockrunner: %s", qUtf8Printable(line));
}

QString FailureReport::sentence(QString reason)
{
    // Compared by code point. "Done" becomes "Done.", while "Done!" and "(see above)" stay as they
    // are.
    if (!reason.isEmpty() && reason.back() > QLatin1Char('.'))
        reason += QLatin1Char('.');
    return reason;
}
