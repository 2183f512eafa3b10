#include "FirstRun.h"

#include "content/HelpText.h"
#include "sites/SiteAddress.h"
#include "sites/SiteFile.h"
#include "slots/SlotStore.h"

#include <QDir>
#include <QFileInfo>

namespace FirstRun {

namespace {

// A dangling link or an unreadable entry still stands for a file the user has.
bool isThere(const QDir& folder, const char* name)
{
    const QFileInfo entry(folder.filePath(QString::fromLatin1(name)));
    return entry.exists() || entry.isSymLink();
}

} // namespace

bool appliesTo(const QString& dataFolder)
{
    const QDir folder(dataFolder);
    return QFileInfo(dataFolder).isDir() && !isThere(folder, SlotStore::kFileName)
        && !isThere(folder, sites::SiteFile::kFileName);
}

QString exampleSiteList()
{
    // The Help text's last line is the example site's whole address.
    constexpr std::string_view address = content::HelpLines.back();
    static_assert(address.starts_with("Http://www."));
    const QString name = QString::fromLatin1(address.data(), qsizetype(address.size())).mid(sites::UrlPrefix.size());
    return name + QLatin1Char('\n');
}

} // namespace FirstRun
