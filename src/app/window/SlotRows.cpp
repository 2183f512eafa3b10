#include "SlotRows.h"

#include "CaptionEdit.h"
#include "LaunchRequest.h"
#include "SlotFill.h"

template <typename Visit>
void SlotRows::forEachField(Visit visit)
{
    for (int slot = 1; slot <= SlotStore::kSlots; ++slot) {
        for (const SlotField field : {SlotField::Folder, SlotField::Executable, SlotField::Caption})
            visit(slot, field);
    }
}

QString SlotRows::text(int slot, SlotField field) const
{
    const Row& edits = row(slot);
    switch (field) {
    case SlotField::Folder:
        return edits.path->text();
    case SlotField::Executable:
        return edits.exe->text();
    case SlotField::Caption:
        return edits.name->text();
    }
    return {};
}

void SlotRows::setText(int slot, SlotField field, const QString& text)
{
    const Row& edits = row(slot);
    switch (field) {
    case SlotField::Folder:
        edits.path->setText(text);
        break;
    case SlotField::Executable:
        edits.exe->setText(text);
        break;
    case SlotField::Caption:
        edits.name->setCaption(text);
        break;
    }
}

void SlotRows::show(const SlotStore& store)
{
    forEachField([&](int slot, SlotField field) { setText(slot, field, store.text(slot, field)); });
}

void SlotRows::store(SlotStore& store) const
{
    forEachField([&](int slot, SlotField field) { store.setText(slot, field, text(slot, field)); });
}

bool SlotRows::isEmpty(int slot) const
{
    return row(slot).exe->text().trimmed().isEmpty();
}

LaunchRequest SlotRows::request(int slot) const
{
    return LaunchRequest::open(row(slot).exe->text(), row(slot).path->text());
}

void SlotRows::fill(int slot, const SlotFill& fill)
{
    setText(slot, SlotField::Caption, fill.caption);
    setText(slot, SlotField::Executable, fill.program);
    setText(slot, SlotField::Folder, fill.folder);
}
