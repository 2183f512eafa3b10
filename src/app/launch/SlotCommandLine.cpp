/*
 * Reads a slot's command-line text into bytes using a small part of POSIX shell syntax. It expands
 * $NAME and ${NAME} from the held environment and a leading ~ as the home folder. In word mode it
 * also splits on blanks and honours double quotes with backslash escapes inside them. expand and
 * split share scan() and differ only in Mode. join goes the other way, quoting words for display.
 * Single quotes, globbing and every other shell feature are read as ordinary characters.
 */
#include "SlotCommandLine.h"

#include <QCoreApplication>

namespace {

bool isNameStart(char c)
{
    return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9');
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Inside double quotes a backslash protects only these; before any other
// character it is a character itself.
bool isQuotedEscape(char c)
{
    return c == '"' || c == '`' || c == '$' || c == '\\';
}

} // namespace

SlotCommandLine::SlotCommandLine(Environment environment, QByteArray homeFolder)
    : m_environment(std::move(environment))
    , m_home(std::move(homeFolder))
{
}

QByteArray SlotCommandLine::expand(QStringView text) const
{
    // Whole, the text has no quotes to leave open: the scan cannot fail.
    return scan(text, Mode::WholeText).value().value(0);
}

Result<QList<QByteArray>> SlotCommandLine::split(QStringView text) const
{
    return scan(text, Mode::Words);
}

// Returns the index just past the reference, or `at` itself when there is none. Example:
// "${HOME}x" at 0 gives start 2, end 6 and a return of 7. "$1" returns `at`, since a digit cannot
// start a name. An unset variable appends nothing.
qsizetype SlotCommandLine::appendReference(const QByteArray& text, qsizetype at, QByteArray& out) const
{
    const qsizetype size = text.size();
    const bool braced = at + 1 < size && text[at + 1] == '{';
    qsizetype start = at + (braced ? 2 : 1);
    qsizetype end = start;
    if (end >= size || !isNameStart(text[end]))
        return at;
    while (end < size && isNameChar(text[end]))
        ++end;
    if (braced && (end >= size || text[end] != '}'))
        return at;
    out += m_environment.value(QByteArrayView(text).sliced(start, end - start));
    return braced ? end + 1 : end;
}

Result<QList<QByteArray>> SlotCommandLine::scan(QStringView text, Mode mode) const
{
    // Byte-wise scanning is sound: every special character here is ASCII, and UTF-8 multi-byte
    // sequences never contain ASCII bytes.
    const QByteArray bytes = text.toUtf8();
    const qsizetype size = bytes.size();
    QList<QByteArray> words;
    QByteArray word;
    bool inWord = mode == Mode::WholeText;
    bool quoted = false;
    qsizetype i = 0;
    while (i < size) {
        const char c = bytes[i];
        const bool wordStart = mode == Mode::WholeText ? i == 0 : !inWord;
        // A tilde counts only unquoted at a word's start and followed by the end, a '/', or (when
        // splitting) a blank. So "~/x" becomes home followed by "/x", while "~user" stays as
        // written.
        if (c == '~' && !quoted && wordStart
            && (i + 1 == size || bytes[i + 1] == '/' || (mode == Mode::Words && isBlank(bytes[i + 1])))) {
            word += m_home;
            inWord = true;
            ++i;
        } else if (c == '$') {
            const qsizetype next = appendReference(bytes, i, word);
            // Not a reference: the '$' is kept as a literal character.
            if (next == i)
                word += c;
            inWord = true;
            i = next == i ? i + 1 : next;
        } else if (mode == Mode::WholeText) {
            word += c;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
            inWord = true;
            ++i;
        } else if (quoted && c == '\\' && i + 1 < size && isQuotedEscape(bytes[i + 1])) {
            word += bytes[i + 1];
            i += 2;
        } else if (!quoted && isBlank(c)) {
            // A run of blanks ends at most one word and never produces empty words.
            if (inWord)
                words << std::exchange(word, {});
            inWord = false;
            ++i;
        } else {
            word += c;
            inWord = true;
            ++i;
        }
    }
    // An unclosed quote fails the whole split, with no partial words returned.
    if (quoted)
        return Result<QList<QByteArray>>::failure(
            QCoreApplication::translate("SlotCommandLine", "a double quote is not closed"));
    if (inWord)
        words << word;
    return Result<QList<QByteArray>>::success(std::move(words));
}

QString SlotCommandLine::join(const QList<QByteArray>& words)
{
    QStringList shown;
    for (const QByteArray& word : words) {
        QString text = QString::fromUtf8(word);
        // A word is quoted when it is empty, starts with ~, or holds a blank, a double quote or a
        // '$'. Inside the quotes, backslash, quote, '$' and backquote are escaped.
        const bool needsQuotes = text.isEmpty() || text.startsWith(u'~') || text.contains(u' ') || text.contains(u'\t')
                              || text.contains(u'"') || text.contains(u'$');
        if (needsQuotes) {
            for (const char special : {'\\', '"', '$', '`'})
                text.replace(QLatin1Char(special), QStringLiteral("\\") + QLatin1Char(special));
            text = QLatin1Char('"') + text + QLatin1Char('"');
        }
        shown << text;
    }
    return shown.join(QLatin1Char(' '));
}
