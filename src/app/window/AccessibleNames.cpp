#include "AccessibleNames.h"

QString AccessibleNames::slotButton(int slot, const QString& caption)
{
    return caption.trimmed().isEmpty() ? tr("Empty slot %1").arg(slot) : caption;
}

QString AccessibleNames::slotEdit(int slot, SlotField field)
{
    switch (field) {
    case SlotField::Caption:
        return tr("Slot %1 caption").arg(slot);
    case SlotField::Executable:
        return tr("Slot %1 program").arg(slot);
    case SlotField::Folder:
        return tr("Slot %1 folder").arg(slot);
    }
    return {};
}

QString AccessibleNames::preset(const QString& caption)
{
    // A hyphen at a line's end breaks one word ("Zeichen-" "tabelle"); any
    // other break stands between two words.
    QString line = caption;
    line.replace(QStringLiteral("-\n"), QString());
    return line.simplified();
}

QString AccessibleNames::mainPicture()
{
    return tr("Dockrunner, on a grey zigzag shape");
}
