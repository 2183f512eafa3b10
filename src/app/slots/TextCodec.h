#pragma once

#include <QByteArray>
#include <QString>

// The edit boundary of the data files: their lines are bytes, the edits show
// text. A file written on Windows holds single-byte Windows-1252 text, one
// written here holds UTF-8; each line is read in whichever of the two it is.
enum class TextEncoding { Utf8, Windows1252 };

namespace TextCodec {

// UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252.
TextEncoding detect(const QByteArray& bytes);

QString decode(const QByteArray& bytes);

// In `preferred` when it can hold every character of `text`, else in UTF-8.
QByteArray encode(const QString& text, TextEncoding preferred);

} // namespace TextCodec
