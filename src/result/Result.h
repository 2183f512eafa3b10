#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <ostream>
#include <type_traits>
#include <utility>
#include <variant>

// What an operation that can fail came to: success with what it made (none
// for Result<void>), or the reason it failed, in the words the user is shown.
// Never both: a failure holds no value to be used by mistake. It has no
// conversion to bool on purpose: `if (file.save())` would read as "if it
// succeeded" whichever way it meant.
template <typename T = void>
class [[nodiscard]] Result {
    static constexpr bool kHoldsValue = !std::is_void_v<T>;
    using Value = std::conditional_t<kHoldsValue, T, std::monostate>;

public:
    static Result success()
        requires(!kHoldsValue)
    {
        return Result(Value());
    }
    static Result success(Value value)
        requires kHoldsValue
    {
        return Result(std::move(value));
    }
    static Result failure(QString error) { return Result(FailureTag(), std::move(error)); }

    bool succeeded() const { return m_value.has_value(); }
    bool failed() const { return !m_value.has_value(); }
    // Why it failed, for the user; empty on success.
    const QString& error() const { return m_error; }
    // What it made; only a success has one.
    const Value& value() const&
        requires kHoldsValue
    {
        Q_ASSERT(succeeded());
        return *m_value;
    }
    Value&& value() &&
        requires kHoldsValue
    {
        Q_ASSERT(succeeded());
        return std::move(*m_value);
    }

    friend bool operator==(const Result&, const Result&) = default;

private:
    struct FailureTag {};

    explicit Result(Value value)
        : m_value(std::move(value))
    {
    }
    Result(FailureTag, QString error)
        : m_error(std::move(error))
    {
    }

    std::optional<Value> m_value;
    QString m_error;
};

// A result in test failures: GoogleTest's printer and Qt Test's, which frees it.
template <typename T>
void PrintTo(const Result<T>& result, std::ostream* os)
{
    *os << (result.failed() ? "failure: " + result.error().toStdString() : std::string("success"));
}

template <typename T>
char* toString(const Result<T>& result)
{
    return qstrdup(result.failed() ? ("failure: " + result.error()).toUtf8().constData() : "success");
}
