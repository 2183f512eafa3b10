#pragma once

#include "slots/SlotStore.h"

#include <QCoreApplication>
#include <QString>

// What the window's controls are called for assistive technology, where
// what they show would say too little: a slot button without a caption, the
// edits of "Configure" (a grid without labels), a preset caption broken over
// two lines, the Main page's picture.
class AccessibleNames {
    Q_DECLARE_TR_FUNCTIONS(AccessibleNames)

public:
    // The slot's caption, or "Empty slot N" while it has none.
    static QString slotButton(int slot, const QString& caption);
    // "Slot N caption", "Slot N program", "Slot N folder".
    static QString slotEdit(int slot, SlotField field);
    // The caption as one line: "Windows Explorer".
    static QString preset(const QString& caption);
    static QString mainPicture();
};
