/*
 * Splits a memo's text into lines and puts them back together. memoLineAt reads one line as a
 * view, and MemoLines calls it repeatedly from offset 0. memoShownLine swaps characters that would
 * split a paragraph, and joinLinesCrLf ends every line with CR LF.
 */
#include "MemoLines.h"

namespace sites {

MemoLine memoLineAt(QStringView text, qsizetype start)
{
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        // A CR directly followed by LF is one break, so "a\r\nb" gives "a" with next at 3, not an
        // empty line between.
        const bool crLf = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        return {text.sliced(start, i - start), i + (crLf ? 2 : 1)};
    }
    return {text.sliced(start), text.size()};
}

QStringList MemoLines(QStringView text)
{
    QStringList lines;
    // The loop stops at text.size(), so a break at the very end starts no further, empty line.
    for (qsizetype at = 0; at < text.size();) {
        const MemoLine line = memoLineAt(text, at);
        lines.append(line.text.toString());
        at = line.next;
    }
    return lines;
}

QString memoShownLine(QString line)
{
    for (QChar& c : line) {
        if (c == QChar::ParagraphSeparator || c == u'\uFDD0' || c == u'\uFDD1')
            c = QChar::ReplacementCharacter;
    }
    return line;
}

QString joinLinesCrLf(const QStringList& lines)
{
    // Two extra characters per line for the CR LF, so the text is allocated once.
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += u"\r\n";
    }
    return text;
}

} // namespace sites
