#pragma once

#include "CaptionEdit.h"
#include "SlotRows.h"

#include <QLineEdit>
#include <QWidget>

// The "Configure" page's 16 rows of edits on a page that is never shown.
struct UnshownRows {
    UnshownRows()
    {
        for (int k = 1; k <= SlotStore::kSlots; ++k)
            rows.setRow(k, {new CaptionEdit(&page), new QLineEdit(&page), new QLineEdit(&page)});
    }

    QWidget page;
    SlotRows rows;
};
