#pragma once

#include "result/Result.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class ErrorReporter;

// How the window tells the user what failed: each reason worded as the
// platform words an error (a sentence with its full stop), all of one
// moment's reasons in one box, each on a line of its own. When no one is
// there to answer a box (a stop signal, the end of the desktop session),
// the reasons go to standard error instead.
class FailureReport {
public:
    enum class Audience { User, StandardError };

    explicit FailureReport(ErrorReporter& errors);

    void setAudience(Audience audience) { m_audience = audience; }
    // The failures among `results`; nothing when all succeeded.
    void report(std::initializer_list<Result<void>> results) const;
    void report(const QStringList& reasons) const;

    // A full stop is added unless the reason ends in one or in a character
    // below it (the closing marks "!", "\"", ")" and the like).
    static QString sentence(QString reason);

private:
    ErrorReporter& m_errors;
    Audience m_audience = Audience::User;
};
