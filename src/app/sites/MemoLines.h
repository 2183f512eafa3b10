#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace sites {

// The lines of a memo's text. A CR LF pair, a lone CR and a lone LF each end
// one line (a loaded file holds CR LF, the edit widget hands out LF); a final
// empty piece after the last line break is no line, so an empty text has none.
// Lines are never shortened, however long.
QStringList MemoLines(QStringView text);

// One line of `text` by the same rule, read from `start` without a copy, and
// where the next line starts (text.size() after the last).
struct MemoLine {
    QStringView text;
    qsizetype next;
};
MemoLine memoLineAt(QStringView text, qsizetype start);

// A line as the memo can hold it. The memo's text document breaks a paragraph
// at U+2029 and at its frame markers U+FDD0 and U+FDD1 wherever they stand,
// so a line holding one would come back as two; the memo shows U+FFFD in
// their place instead. The site file knows each loaded line by this form.
QString memoShownLine(QString line);

// Every line followed by CR LF, the form a memo's lines take when replaced.
QString joinLinesCrLf(const QStringList& lines);

} // namespace sites
