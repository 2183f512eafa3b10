#pragma once

#include "SlotFill.h"
#include "slots/SlotValues.h"

#include <QUrl>

// Where on a slot something was dropped: its button, or one box of its row
// on "Configure".
enum class DropSite { Button, CaptionBox, ProgramBox, FolderBox };

// A dropped file or address, with what each drop site would take from it.
struct DroppedItem {
    QUrl url;
    SlotFill fill; // what it fills an empty slot with
    QString folder; // a folder itself or a file's folder; empty for an address

    static DroppedItem from(const QUrl& url);
};

// What a drop does to a slot, as a dock does it: an empty slot's button is
// filled; a filled one opens the item with the slot's program and is left as
// it was, or refuses it when the slot opens a document or an address itself
// (or cannot start); a box of "Configure" takes the item into that box alone,
// and the program box gives an empty caption the item's name too.
struct SlotDrop {
    enum class Kind { Refuse, Change, OpenWith };

    Kind kind = Kind::Refuse;
    SlotValues values; // Change: the slot's values after the drop

    static SlotDrop decide(DropSite site, const SlotValues& slot, bool takesDocuments, const DroppedItem& item);

    friend bool operator==(const SlotDrop&, const SlotDrop&) = default;
};
