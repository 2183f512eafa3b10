#pragma once

#include "slots/DataFile.h"
#include "slots/TextCodec.h"

#include <QByteArray>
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

    // The memo's text is then text(): empty when the load failed.
    Result<void> load();
    QString text() const;

    // Writes the memo's text; a last line without a line break is written
    // without one.
    Result<void> save(QStringView memoText);

private:
    QString textOfValidUtf8() const;

    DataFile m_file;
    // The loaded lines as the file's bytes with CR LF line ends, and nothing
    // more: the memo holds their text, and a long site list would otherwise
    // cost twice. Lines are decoded when compared, ASCII ones not at all.
    QByteArray m_bytes;
    TextEncoding m_encoding = TextEncoding::Utf8;
};

} // namespace sites
