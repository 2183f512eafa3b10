#pragma once

#include "DataFile.h"
#include "TextCodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

namespace sites {

// The site list file "Dockrun.pmj": one site name per line, read whole into
// the site memo at start and written whole from it at exit. On disk the lines
// are bytes ending in CR LF (a lone CR or LF is read as CR LF); in the memo
// they are text ending in LF. A line the user leaves as it was goes back with
// the bytes it came with, wherever a sort moves it; a new or edited line is
// written in the file's own encoding when it can hold it.
class SiteFile {
public:
    static constexpr const char* kFileName = "Dockrun.pmj";

    explicit SiteFile(const QString& folder);

    // Returns the error to report, empty on success. The memo's text is then
    // text(): empty when the load failed.
    QString load();
    const QString& text() const { return m_text; }

    // Writes the memo's text; a last line without a line break is written
    // without one. Returns the error to report, empty on success.
    QString save(QStringView memoText);

private:
    void splitValidUtf8();
    void splitLineByLine();
    qsizetype loadedLines() const { return m_byteStarts.size(); }
    QByteArrayView loadedBytes(qsizetype line) const;
    QStringView loadedText(qsizetype line) const;

    DataFile m_file;
    // The loaded lines, kept whole rather than line by line (a list of many
    // thousand sites would otherwise cost more than the memo holding it):
    // the file's bytes with CR LF line ends, and the memo's text, each with
    // where every line starts.
    QByteArray m_bytes;
    QList<qsizetype> m_byteStarts;
    QString m_text;
    QList<qsizetype> m_textStarts;
    TextEncoding m_encoding = TextEncoding::Utf8;
};

} // namespace sites
