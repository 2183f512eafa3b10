/*
 * Works out the caption, program and folder that a dropped URL puts into a slot's boxes.
 */
#include "SlotFill.h"

#include "CaptionEdit.h"
#include "launch/DesktopEntry.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

QString captionOf(const QString& text)
{
    // Cut to the caption box's typing limit.
    return text.left(CaptionEdit::kTypingLimit);
}

SlotFill forDesktopEntry(const QFileInfo& file)
{
    const QString path = file.absoluteFilePath();
    const QByteArray id = QFile::encodeName(file.fileName());
    const DesktopEntry byId = DesktopEntry::load(id);
    // Found by id only when loading the bare file name resolves to this very file. A desktop file
    // elsewhere that shares its name with an installed one falls back to its full path.
    const bool foundById = byId.isValid() && QFileInfo(QFile::decodeName(byId.fileName())) == file;
    const DesktopEntry entry = DesktopEntry::load(QFile::encodeName(path));
    // Without a Name, the file name minus its suffixes serves as the caption.
    const QString name = entry.name().isEmpty() ? file.completeBaseName() : entry.name();
    return {captionOf(name), foundById ? file.fileName() : path, QString()};
}

} // namespace

SlotFill SlotFill::forDropped(const QUrl& url)
{
    if (!url.isLocalFile())
        return {captionOf(url.host().isEmpty() ? url.toString() : url.host()), url.toString(), QString()};
    const QFileInfo file(url.toLocalFile());
    if (file.suffix() == QLatin1String("desktop") && file.isFile())
        return forDesktopEntry(file);
    // An executable runs in its own folder; any other file gets no folder.
    if (file.isFile() && file.isExecutable())
        return {captionOf(file.fileName()), file.absoluteFilePath(), file.absolutePath()};
    return {captionOf(file.fileName()), file.absoluteFilePath(), QString()};
}
