#pragma once

// Readable Qt strings, bytes and points in GoogleTest failures: line ends and
// control bytes shown escaped, so that "a\r\n" and "a\n" do not print alike.

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <ostream>

void PrintTo(const QByteArray& bytes, std::ostream* os);
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QPoint& point, std::ostream* os);
