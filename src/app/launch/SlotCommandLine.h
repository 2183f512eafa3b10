#pragma once

#include "Environment.h"
#include "result/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// The text of a slot's program and folder boxes as the program will get it.
// `~`, `~/...`, `$NAME` and `${NAME}` are replaced from the started program's
// environment, as bytes, so that a value that is not UTF-8 reaches the
// program unchanged; an undefined variable is empty. Nothing else is
// expanded: no globbing, no command substitution. Splitting follows the
// quoting of a desktop entry's Exec value (double quotes, and inside them a
// backslash before ", `, $ or \); no shell ever sees the text, so ;, |, $(,
// backticks and redirections are characters of an argument like any other.
class SlotCommandLine {
public:
    SlotCommandLine(Environment environment, QByteArray homeFolder);

    // The whole text as one name: only references are replaced.
    QByteArray expand(QStringView text) const;
    // The text as a program and its arguments; a failure when it cannot be split.
    Result<QList<QByteArray>> split(QStringView text) const;

    // For messages: the words as one would type them back into the box.
    static QString join(const QList<QByteArray>& words);

private:
    enum class Mode { WholeText, Words };

    Result<QList<QByteArray>> scan(QStringView text, Mode mode) const;
    // Appends the value of the reference starting at text[at] (a '$') and
    // returns the index after it; returns `at` when no reference starts there.
    qsizetype appendReference(const QByteArray& text, qsizetype at, QByteArray& out) const;

    Environment m_environment;
    QByteArray m_home;
};
