#pragma once

// Files that tests set up and read back, and the slot and site files' line
// ends written out.

#include "QtPrinters.h" // what is read back prints readably when a comparison fails

#include <QByteArray>
#include <QList>
#include <QString>

// Writes the fixture's bytes or ends the test program: a test on a missing
// fixture would check nothing.
void writeFile(const QString& path, const QByteArray& bytes);
// The file's bytes, or "<unreadable>", which no test expects.
QByteArray readFile(const QString& path);
// Each line followed by CR LF, as the launcher writes its data files.
QByteArray crLfLines(const QList<QByteArray>& lines);
