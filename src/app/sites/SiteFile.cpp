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
    // The memo's lines, and an empty piece after the last line break: the
    // bytes then end in CR LF exactly when the text ends in a line break.
    QList<QStringView> pieces = MemoLineViews(memoText);
    if (memoText.isEmpty() || memoText.back() == u'\n' || memoText.back() == u'\r')
        pieces.append(QStringView());
    const QList<qsizetype> source = matchLoadedLines(pieces);
    QByteArray bytes;
    bytes.reserve(m_bytes.size() + 2);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            bytes.append(kCrLf);
        if (source[i] >= 0)
            bytes.append(loadedBytes(source[i]));
        else
            bytes.append(TextCodec::encode(pieces[i].toString(), m_encoding));
    }
    return m_file.save(bytes);
}

QList<qsizetype> SiteFile::matchLoadedLines(const QList<QStringView>& lines) const
{
    // Equal texts may have come in different bytes: a line still where it
    // was keeps that place's bytes, so that editing one of them leaves the
    // others' bytes where they were; a line that moved (a sort, a line
    // added above it) takes the first loaded line of its text not yet taken.
    QList<qsizetype> source(lines.size(), -1);
    QList<bool> taken(loadedLines(), false);
    bool moved = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i < loadedLines() && lines[i] == loadedText(i)) {
            source[i] = i;
            taken[i] = true;
        } else {
            moved = true;
        }
    }
    if (!moved)
        return source;

    // The loaded lines not yet taken, by the hash of their text and then in
    // file order; each run of one hash is read from where its taken lines end.
    QList<std::pair<size_t, qsizetype>> byHash;
    for (qsizetype line = 0; line < loadedLines(); ++line) {
        if (!taken[line])
            byHash.append({qHash(loadedText(line)), line});
    }
    std::sort(byHash.begin(), byHash.end());
    QHash<qsizetype, qsizetype> runStart;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (source[i] >= 0)
            continue;
        const size_t hash = qHash(lines[i]);
        auto run = std::lower_bound(byHash.cbegin(), byHash.cend(), std::pair<size_t, qsizetype>{hash, -1});
        if (run == byHash.cend() || run->first != hash)
            continue;
        const qsizetype first = run - byHash.cbegin();
        auto start = runStart.find(first);
        if (start == runStart.end())
            start = runStart.insert(first, first);
        qsizetype& from = start.value();
        while (from < byHash.size() && byHash[from].first == hash && taken[byHash[from].second])
            ++from;
        for (qsizetype k = from; k < byHash.size() && byHash[k].first == hash; ++k) {
            const qsizetype line = byHash[k].second;
            if (!taken[line] && loadedText(line) == lines[i]) {
                source[i] = line;
                taken[line] = true;
                break;
            }
        }
    }
    return source;
}

} // namespace sites
