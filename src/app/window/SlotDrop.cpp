/*
 * Turns a dropped URL into what each drop site would take from it. For each site it decides
 * whether the drop is refused, changes the slot, or opens the item with the slot's program.
 */
#include "SlotDrop.h"

#include <QFileInfo>

DroppedItem DroppedItem::from(const QUrl& url)
{
    QString folder;
    if (url.isLocalFile()) {
        const QFileInfo file(url.toLocalFile());
        // A folder gives itself and a file gives its parent; a non-local URL leaves the folder
        // empty.
        folder = file.isDir() ? file.absoluteFilePath() : file.absolutePath();
    }
    return {url, SlotFill::forDropped(url), folder};
}

SlotDrop SlotDrop::decide(DropSite site, const SlotValues& slot, bool takesDocuments, const DroppedItem& item)
{
    const auto change = [](SlotValues values) { return SlotDrop{Kind::Change, std::move(values)}; };
    SlotValues values = slot;
    switch (site) {
    case DropSite::Button:
        if (!slot.isFilled())
            return change({item.fill.folder, item.fill.program, item.fill.caption});
        // A filled slot's button never changes the slot: it either opens the item or refuses it.
        return takesDocuments ? SlotDrop{Kind::OpenWith, slot} : SlotDrop{};
    case DropSite::CaptionBox:
        values.caption = item.fill.caption;
        return change(values);
    case DropSite::ProgramBox:
        values.program = item.fill.program;
        // The caption is set only when empty, so a slot that already has a name keeps it.
        if (values.caption.isEmpty())
            values.caption = item.fill.caption;
        return change(values);
    case DropSite::FolderBox:
        // An address has no folder, so the folder box refuses it.
        if (item.folder.isEmpty())
            return {};
        values.folder = item.folder;
        return change(values);
    }
    return {};
}
