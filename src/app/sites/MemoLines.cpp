#include "MemoLines.h"

namespace sites {

QList<QStringView> MemoLineViews(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

QStringList MemoLines(QStringView text)
{
    QStringList lines;
    for (QStringView line : MemoLineViews(text))
        lines.append(line.toString());
    return lines;
}

QString MemoShownLine(QString line)
{
    for (QChar& c : line) {
        if (c == QChar::ParagraphSeparator || c == u'\uFDD0' || c == u'\uFDD1')
            c = QChar::ReplacementCharacter;
    }
    return line;
}

QString JoinLinesCrLf(const QStringList& lines)
{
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
