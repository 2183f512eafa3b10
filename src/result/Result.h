#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>
#include <utility>

// What an operation that can fail came to: success, or the reason it failed,
// in the words the user is shown. It has no conversion to bool on purpose:
// `if (file.save())` would read as "if it succeeded" whichever way it meant.
class [[nodiscard]] Result {
public:
    static Result success() { return Result(); }
    static Result failure(QString error) { return Result(std::move(error)); }

    bool succeeded() const { return !m_failed; }
    bool failed() const { return m_failed; }
    // Why it failed, for the user; empty on success.
    const QString& error() const { return m_error; }

    friend bool operator==(const Result&, const Result&) = default;

private:
    Result() = default;
    explicit Result(QString error)
        : m_error(std::move(error))
        , m_failed(true)
    {
    }

    QString m_error;
    bool m_failed = false;
};

// A result in test failures: GoogleTest's printer and Qt Test's, which frees it.
inline void PrintTo(const Result& result, std::ostream* os)
{
    *os << (result.failed() ? "failure: " + result.error().toStdString() : std::string("success"));
}

inline char* toString(const Result& result)
{
    return qstrdup(result.failed() ? ("failure: " + result.error()).toUtf8().constData() : "success");
}
