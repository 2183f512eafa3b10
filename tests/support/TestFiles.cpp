/*
 * Writes and reads back test fixture files and joins lines with CR LF endings.
 */
#include "TestFiles.h"

#include <QFile>

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short or failed write also ends the program, because write then returns -1 or fewer bytes
    // than were given.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write test fixture %s", qPrintable(path));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QByteArray crLfLines(const QList<QByteArray>& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}
