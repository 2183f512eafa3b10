#include "SiteFile.h"

#include "LoadedByText.h"
#include "MemoLines.h"
#include "slots/LineBuffer.h"


#include <algorithm>

namespace sites {

namespace {

constexpr QByteArrayView kCrLf("\r\n");

bool MemoSplits(QChar c)
{
    return c == QChar::ParagraphSeparator || c == u'\uFDD0' || c == u'\uFDD1';
}

bool IsAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A loaded line as the memo shows it: each line in its own encoding.
QString ShownText(QByteArrayView bytes)
{
    return memoShownLine(TextCodec::decode(bytes.toByteArray()));
}

// Whether the memo's line is the loaded line's text; most lines are plain
// ASCII and are compared without decoding them.
bool SameText(QStringView line, QByteArrayView bytes)
{
    if (IsAscii(bytes))
        return line.compare(QLatin1String(bytes.data(), bytes.size())) == 0;
    return line == ShownText(bytes);
}

size_t LoadedHash(QByteArrayView bytes)
{
    if (IsAscii(bytes))
        return textHash(bytes.data(), bytes.size());
    const QString text = ShownText(bytes);
    return textHash(text.utf16(), text.size());
}

// Where each line of the CR LF text starts.
QList<qsizetype> LineStarts(const QByteArray& bytes)
{
    QList<qsizetype> starts{0};
    for (qsizetype at = bytes.indexOf(kCrLf); at >= 0; at = bytes.indexOf(kCrLf, at + 2))
        starts.append(at + 2);
    return starts;
}

QByteArrayView LineBytes(const QByteArray& bytes, const QList<qsizetype>& starts, qsizetype line)
{
    const qsizetype start = starts[line];
    const qsizetype end = line + 1 < starts.size() ? starts[line + 1] - 2 : bytes.size();
    return QByteArrayView(bytes).sliced(start, end - start);
}

// Calls f(index, line) for each of the memo's lines and then, after a last
// line break (or for an empty text), for one empty piece: the bytes then end
// in CR LF exactly when the text ends in a line break.
template <typename F>
void ForEachPiece(QStringView text, F f)
{
    qsizetype i = 0;
    for (qsizetype at = 0; at < text.size(); ++i) {
        const MemoLine line = memoLineAt(text, at);
        f(i, line.text);
        at = line.next;
    }
    if (text.isEmpty() || text.back() == u'\n' || text.back() == u'\r')
        f(i, QStringView());
}

} // namespace

SiteFile::SiteFile(const QString& folder)
    : m_file(folder, QString::fromLatin1(kFileName))
{
}

Result<void> SiteFile::load()
{
    m_bytes.clear();
    const Result<QByteArray> read = m_file.load();
    if (read.failed())
        return Result<void>::failure(read.error());
    m_bytes = LineBuffer::fromFileBytes(read.value()).text();
    m_encoding = TextCodec::detect(m_bytes);
    return Result<void>::success();
}

QString SiteFile::text() const
{
    if (m_encoding == TextEncoding::Utf8)
        return textOfValidUtf8();
    // Some line is not UTF-8: each line is read in its own encoding.
    const QList<qsizetype> starts = LineStarts(m_bytes);
    QString text;
    for (qsizetype line = 0; line < starts.size(); ++line) {
        if (line > 0)
            text += u'\n';
        text += ShownText(LineBytes(m_bytes, starts, line));
    }
    return text;
}

QString SiteFile::textOfValidUtf8() const
{
    // Valid as a whole, each line is valid UTF-8 on its own too and decodes
    // as it does within the whole: one decoding, then LF for each CR LF.
    QString text = TextCodec::decode(m_bytes);
    QChar* out = text.data();
    const QChar* const begin = out;
    const QChar* const end = begin + text.size();
    for (const QChar* in = begin; in != end; ++in) {
        if (*in == u'\r' && in + 1 != end && in[1] == u'\n')
            continue;
        *out++ = MemoSplits(*in) ? QChar(QChar::ReplacementCharacter) : *in;
    }
    text.truncate(out - begin);
    return text;
}

Result<void> SiteFile::save(QStringView memoText)
{
    // Equal texts may have come in different bytes: a line still where it
    // was keeps that place's bytes, so that editing one of them leaves the
    // others' bytes where they were; a line that moved (a sort, a line
    // added above it) takes the first loaded line of its text not yet taken.
    const QList<qsizetype> starts = LineStarts(m_bytes);
    const qsizetype loaded = m_bytes.isNull() ? 0 : starts.size();
    auto bytesOf = [&](qsizetype line) { return LineBytes(m_bytes, starts, line); };
    QList<bool> taken(loaded, false);
    bool moved = false;
    ForEachPiece(memoText, [&](qsizetype i, QStringView line) {
        if (i < loaded && SameText(line, bytesOf(i)))
            taken[i] = true;
        else
            moved = true;
    });
    const QList<bool> atPlace = taken;
    LoadedByText byText;
    if (moved)
        byText = LoadedByText(taken, [&](qsizetype line) { return LoadedHash(bytesOf(line)); });

    QByteArray bytes;
    bytes.reserve(m_bytes.size() + 2);
    ForEachPiece(memoText, [&](qsizetype i, QStringView line) {
        if (i > 0)
            bytes.append(kCrLf);
        const qsizetype from = i < loaded && atPlace[i]
            ? i
            : byText.take(textHash(line.utf16(), line.size()), taken,
                          [&](qsizetype other) { return SameText(line, bytesOf(other)); });
        if (from >= 0)
            bytes.append(bytesOf(from));
        else
            bytes.append(TextCodec::encode(line.toString(), m_encoding));
    });
    return m_file.save(bytes);
}

} // namespace sites
