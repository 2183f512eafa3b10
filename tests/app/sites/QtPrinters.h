#pragma once

#include <QString>

#include <ostream>

// Readable QStrings in GoogleTest failures (line breaks shown escaped).
inline void PrintTo(const QString& s, std::ostream* os)
{
    QString shown = s;
    shown.replace(u'\r', u"\\r"_qs).replace(u'\n', u"\\n"_qs);
    *os << '"' << shown.toStdString() << '"';
}
