#pragma once

#include <QString>

#include <ostream>

// The three boxes of one slot as the user sees them. A slot is filled when it
// names a program: a caption or folder alone starts nothing.
struct SlotValues {
    QString folder;
    QString program;
    QString caption;

    bool isFilled() const { return !program.trimmed().isEmpty(); }
    bool isBlank() const { return folder.isEmpty() && program.isEmpty() && caption.isEmpty(); }

    friend bool operator==(const SlotValues&, const SlotValues&) = default;
};

inline void PrintTo(const SlotValues& values, std::ostream* os)
{
    *os << '{' << values.caption.toStdString() << " | " << values.program.toStdString() << " | "
        << values.folder.toStdString() << '}';
}
