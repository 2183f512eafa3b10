#pragma once

#include <QStringView>

#include <ostream>

namespace sites {

// A run of characters in a text: [start, start + length).
struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;

    constexpr qsizetype end() const { return start + length; }
    constexpr bool isEmpty() const { return length == 0; }
    QStringView in(QStringView text) const { return text.mid(start, length); }

    friend bool operator==(TextSpan, TextSpan) = default;
};

inline void PrintTo(TextSpan s, std::ostream* os) { *os << '[' << s.start << ", +" << s.length << ')'; }

} // namespace sites
