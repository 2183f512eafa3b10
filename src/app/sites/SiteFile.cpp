#include "SiteFile.h"

#include "LineBuffer.h"
#include "MemoLines.h"


namespace sites {

SiteFile::SiteFile(const QString& folder)
    : m_file(folder, QString::fromLatin1(kFileName))
{
}

QString SiteFile::load()
{
    DataFile::Read read = m_file.load();
    if (!read.error.isEmpty())
        return read.error;
    const QByteArray text = LineBuffer::fromFileBytes(read.bytes).text();
    m_encoding = TextCodec::detect(text);
    qsizetype start = 0;
    while (true) {
        const qsizetype end = text.indexOf("\r\n", start);
        QByteArray bytes = text.mid(start, end < 0 ? -1 : end - start);
        QString line = MemoShownLine(TextCodec::decode(bytes));
        m_loadedAt[line].append(m_loadedTexts.size());
        m_loadedTexts.append(std::move(line));
        m_loadedBytes.append(std::move(bytes));
        if (end < 0)
            break;
        start = end + 2;
    }
    m_text = m_loadedTexts.join(u'\n');
    return {};
}

QString SiteFile::save(QStringView memoText)
{
    // The memo's lines, and an empty piece after the last line break: the
    // bytes then end in CR LF exactly when the text ends in a line break.
    QStringList pieces = MemoLines(memoText);
    if (memoText.isEmpty() || memoText.back() == u'\n' || memoText.back() == u'\r')
        pieces.append(QString());
    const QList<qsizetype> source = matchLoadedLines(pieces);
    QByteArray bytes;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            bytes += "\r\n";
        bytes += source[i] >= 0 ? m_loadedBytes[source[i]] : TextCodec::encode(pieces[i], m_encoding);
    }
    return m_file.save(bytes);
}

QList<qsizetype> SiteFile::matchLoadedLines(const QStringList& lines) const
{
    // Equal texts may have come in different bytes: a line still where it
    // was keeps that place's bytes, so that editing one of them leaves the
    // others' bytes where they were; a line that moved (a sort, a line
    // added above it) takes the first loaded line of its text not yet taken.
    QList<qsizetype> source(lines.size(), -1);
    QList<bool> taken(m_loadedTexts.size(), false);
    for (qsizetype i = 0; i < lines.size() && i < m_loadedTexts.size(); ++i) {
        if (lines[i] == m_loadedTexts[i]) {
            source[i] = i;
            taken[i] = true;
        }
    }
    QHash<QString, qsizetype> nextCandidate;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto at = m_loadedAt.constFind(lines[i]);
        if (source[i] >= 0 || at == m_loadedAt.cend())
            continue;
        qsizetype& next = nextCandidate[lines[i]];
        while (next < at->size() && taken[at->at(next)])
            ++next;
        if (next < at->size()) {
            source[i] = at->at(next);
            taken[source[i]] = true;
        }
    }
    return source;
}

} // namespace sites
