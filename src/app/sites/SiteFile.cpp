#include "SiteFile.h"

#include "LineBuffer.h"
#include "MemoLines.h"

#include <algorithm>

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
    QStringList lines;
    qsizetype start = 0;
    while (true) {
        const qsizetype end = text.indexOf("\r\n", start);
        const QByteArray bytes = text.mid(start, end < 0 ? -1 : end - start);
        QString line = MemoShownLine(TextCodec::decode(bytes));
        m_loadedBytes[line].append(bytes);
        lines.append(std::move(line));
        if (end < 0)
            break;
        start = end + 2;
    }
    m_text = lines.join(u'\n');
    return {};
}

QString SiteFile::save(QStringView memoText)
{
    // The memo's lines, and an empty piece after the last line break: the
    // bytes then end in CR LF exactly when the text ends in a line break.
    QStringList pieces = MemoLines(memoText);
    if (memoText.isEmpty() || memoText.back() == u'\n' || memoText.back() == u'\r')
        pieces.append(QString());
    QHash<QString, qsizetype> used;
    QByteArray bytes;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            bytes += "\r\n";
        bytes += encodeLine(pieces[i], used);
    }
    return m_file.save(bytes);
}

QByteArray SiteFile::encodeLine(const QString& line, QHash<QString, qsizetype>& used) const
{
    const auto loaded = m_loadedBytes.constFind(line);
    if (loaded == m_loadedBytes.cend())
        return TextCodec::encode(line, m_encoding);
    // Equal lines that came in different bytes each keep their own, in order.
    qsizetype& next = used[line];
    const QByteArray& original = loaded->at(std::min(next, loaded->size() - 1));
    ++next;
    return original;
}

} // namespace sites
