#include "SiteFile.h"

#include "LineBuffer.h"
#include "MemoLines.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace sites {

namespace {

constexpr QByteArrayView kCrLf("\r\n");

bool MemoSplits(QChar c)
{
    return c == QChar::ParagraphSeparator || c == u'\uFDD0' || c == u'\uFDD1';
}

// Calls f(index, line) for each of the memo's lines and then, after a last
// line break (or for an empty text), for one empty piece: the bytes then end
// in CR LF exactly when the text ends in a line break.
template <typename F>
void ForEachPiece(QStringView text, F f)
{
    qsizetype i = 0;
    for (qsizetype at = 0; at < text.size(); ++i) {
        const MemoLine line = MemoLineAt(text, at);
        f(i, line.text);
        at = line.next;
    }
    if (text.isEmpty() || text.back() == u'\n' || text.back() == u'\r')
        f(i, QStringView());
}

// The loaded lines not yet taken, ordered by the hash of their text and then
// in file order: a sorted list instead of a hash table of lists, so that a
// long site list needs one small entry a line. Each run of one hash is read
// from where its taken lines end, so that many equal lines cost no rescans.
class LoadedByText {
public:
    LoadedByText() = default;

    template <typename TextOf>
    LoadedByText(const QList<bool>& taken, TextOf textOf)
    {
        for (qsizetype line = 0; line < taken.size(); ++line) {
            if (!taken[line])
                m_byHash.append({qHash(textOf(line)), line});
        }
        std::sort(m_byHash.begin(), m_byHash.end());
    }

    // The first loaded line of this text not yet taken, now taken; -1 for none.
    template <typename TextOf>
    qsizetype take(QStringView text, QList<bool>& taken, TextOf textOf)
    {
        const size_t hash = qHash(text);
        const auto run = std::lower_bound(m_byHash.cbegin(), m_byHash.cend(), Entry{hash, -1});
        if (run == m_byHash.cend() || run->first != hash)
            return -1;
        const qsizetype first = run - m_byHash.cbegin();
        auto start = m_runStart.find(first);
        if (start == m_runStart.end())
            start = m_runStart.insert(first, first);
        qsizetype& from = start.value();
        while (from < m_byHash.size() && m_byHash[from].first == hash && taken[m_byHash[from].second])
            ++from;
        for (qsizetype k = from; k < m_byHash.size() && m_byHash[k].first == hash; ++k) {
            const qsizetype line = m_byHash[k].second;
            if (!taken[line] && textOf(line) == text) {
                taken[line] = true;
                return line;
            }
        }
        return -1;
    }

private:
    using Entry = std::pair<size_t, qsizetype>;
    QList<Entry> m_byHash;
    QHash<qsizetype, qsizetype> m_runStart;
};

} // namespace

SiteFile::SiteFile(const QString& folder)
    : m_file(folder, QString::fromLatin1(kFileName))
{
}

QString SiteFile::load()
{
    DataFile::Read read = m_file.load();
    if (!read.error.isEmpty())
        return read.error;
    m_bytes = LineBuffer::fromFileBytes(read.bytes).text();
    read.bytes = QByteArray();
    m_byteStarts = {0};
    for (qsizetype at = m_bytes.indexOf(kCrLf); at >= 0; at = m_bytes.indexOf(kCrLf, at + 2))
        m_byteStarts.append(at + 2);
    m_encoding = TextCodec::detect(m_bytes);
    if (m_encoding == TextEncoding::Utf8)
        splitValidUtf8();
    else
        splitLineByLine();
    return {};
}

void SiteFile::splitValidUtf8()
{
    // Valid as a whole, each line is valid UTF-8 on its own too and decodes
    // as it does within the whole: one decoding, then LF for each CR LF.
    m_text = TextCodec::decode(m_bytes);
    m_textStarts = {0};
    QChar* out = m_text.data();
    const QChar* const begin = out;
    for (const QChar* in = begin; in != begin + m_text.size(); ++in) {
        if (*in == u'\r' && in + 1 != begin + m_text.size() && in[1] == u'\n')
            continue;
        *out++ = MemoSplits(*in) ? QChar(QChar::ReplacementCharacter) : *in;
        if (*in == u'\n')
            m_textStarts.append(out - begin);
    }
    m_text.truncate(out - begin);
}

void SiteFile::splitLineByLine()
{
    // Some line is not UTF-8: each line is read in its own encoding.
    m_text.clear();
    m_textStarts.clear();
    for (qsizetype line = 0; line < loadedLines(); ++line) {
        if (line > 0)
            m_text += u'\n';
        m_textStarts.append(m_text.size());
        m_text += MemoShownLine(TextCodec::decode(loadedBytes(line).toByteArray()));
    }
}

QByteArrayView SiteFile::loadedBytes(qsizetype line) const
{
    const qsizetype start = m_byteStarts[line];
    const qsizetype end = line + 1 < loadedLines() ? m_byteStarts[line + 1] - 2 : m_bytes.size();
    return QByteArrayView(m_bytes).sliced(start, end - start);
}

QStringView SiteFile::loadedText(qsizetype line) const
{
    const qsizetype start = m_textStarts[line];
    const qsizetype end = line + 1 < loadedLines() ? m_textStarts[line + 1] - 1 : m_text.size();
    return QStringView(m_text).sliced(start, end - start);
}

QString SiteFile::save(QStringView memoText)
{
    // Equal texts may have come in different bytes: a line still where it
    // was keeps that place's bytes, so that editing one of them leaves the
    // others' bytes where they were; a line that moved (a sort, a line
    // added above it) takes the first loaded line of its text not yet taken.
    QList<bool> taken(loadedLines(), false);
    bool moved = false;
    ForEachPiece(memoText, [&](qsizetype i, QStringView line) {
        if (i < loadedLines() && line == loadedText(i))
            taken[i] = true;
        else
            moved = true;
    });
    const QList<bool> atPlace = taken;
    LoadedByText byText;
    if (moved)
        byText = LoadedByText(taken, [this](qsizetype line) { return loadedText(line); });

    QByteArray bytes;
    bytes.reserve(m_bytes.size() + 2);
    ForEachPiece(memoText, [&](qsizetype i, QStringView line) {
        if (i > 0)
            bytes.append(kCrLf);
        const qsizetype from = i < loadedLines() && atPlace[i]
            ? i
            : byText.take(line, taken, [this](qsizetype loaded) { return loadedText(loaded); });
        if (from >= 0)
            bytes.append(loadedBytes(from));
        else
            bytes.append(TextCodec::encode(line.toString(), m_encoding));
    });
    return m_file.save(bytes);
}

} // namespace sites
