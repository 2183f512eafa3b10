/*
 * GoogleTest printers for Qt bytes, strings and points. Bytes escape CR, LF and non-printing
 * bytes, while strings escape only CR and LF.
 */
#include "QtPrinters.h"

void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"';
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\r')
            *os << "\\r";
        else if (c == '\n')
            *os << "\\n";
        else if (u < 0x20 || u >= 0x7F)
            *os << "\\x" << std::hex << int(u) << std::dec;
        else
            *os << c;
    }
    *os << '"';
}

void PrintTo(const QString& text, std::ostream* os)
{
    QString shown = text;
    shown.replace(u'\r', u"\\r"_qs).replace(u'\n', u"\\n"_qs);
    *os << '"' << shown.toStdString() << '"';
}

void PrintTo(const QPoint& point, std::ostream* os)
{
    *os << '(' << point.x() << ", " << point.y() << ')';
}
