#pragma once

#include <QByteArray>

// The text of a data file as the launcher holds it between load and save: one
// byte string whose lines are the pieces between CR LF pairs. A text with n
// line breaks has n + 1 lines, numbered from 0; a text ending in CR LF has an
// empty last line. Bytes are never decoded here, so whatever the user does not
// edit goes back to disk exactly as it came.
class LineBuffer {
public:
    // 78 empty lines, each ended by CR LF: the shape of a slot file written
    // for the first time.
    LineBuffer();

    // Turns every CR LF, lone CR and lone LF of a file's bytes into one CR LF.
    static LineBuffer fromFileBytes(const QByteArray& bytes);

    const QByteArray& text() const { return m_text; }
    int lineBreaks() const;

    // Piece i, whole however long and whatever bytes it holds (NUL included);
    // empty past the last line.
    QByteArray line(int i) const;

    // Replaces the bytes of piece i, leaving every line break where it is; a
    // line the text does not have is left alone.
    void setLine(int i, const QByteArray& bytes);

    // Appends CR LF pairs until the text has at least `count` line breaks.
    void growToLineBreaks(int count);

    friend bool operator==(const LineBuffer&, const LineBuffer&) = default;

private:
    struct Span {
        qsizetype start;
        qsizetype length;
    };
    // The bytes of piece i, or a negative start when there is no such line.
    Span span(int i) const;

    QByteArray m_text;
};
