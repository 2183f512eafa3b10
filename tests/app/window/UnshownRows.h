#pragma once

#include "window/CaptionEdit.h"
#include "window/SlotRows.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

// The "Configure" page's 16 rows of edits on a page that is never shown,
// over a slot store in a folder of their own; `changed` lists the slots set
// as a whole, in order.
struct UnshownRows {
    UnshownRows()
    {
        for (int k = 1; k <= SlotStore::kSlots; ++k)
            rows.setRow(k, {new CaptionEdit(&page), new QLineEdit(&page), new QLineEdit(&page)});
    }

    QTemporaryDir folder;
    SlotStore slotStore{folder.path()};
    QWidget page;
    QList<int> changed;
    SlotRows rows{slotStore, [this](int slot) { changed << slot; }};
};
