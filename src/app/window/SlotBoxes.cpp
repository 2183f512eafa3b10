/*
 * Keeps, per slot, pointers to that slot's three edits and copies values between them and the
 * SlotStore. setRow must have run for every slot before values, show, showStore or keepInStore,
 * which dereference the pointers. setValues reports each slot through `changed`, but show does
 * not, so loading the whole store with showStore stays silent.
 */
#include "SlotBoxes.h"

#include "CaptionEdit.h"

SlotBoxes::SlotBoxes(SlotStore& store, std::function<void(int)> changed)
    : m_store(store)
    , m_changed(std::move(changed))
{
}

void SlotBoxes::setRow(int slot, CaptionEdit* name, QLineEdit* exe, QLineEdit* path)
{
    // Slots are 1-based; std::array::at throws std::out_of_range for a slot outside 1..kSlots.
    m_rows.at(slot - 1) = {name, exe, path};
}

int SlotBoxes::rowOf(const QObject* widget) const
{
    for (int slot = 1; slot <= SlotStore::kSlots; ++slot) {
        const Row& row = m_rows[slot - 1];
        // Testing `widget` first keeps a null focus from matching a row whose pointers were never
        // set.
        if (widget && (widget == row.name || widget == row.exe || widget == row.path))
            return slot;
    }
    return 0;
}

QLineEdit* SlotBoxes::box(int slot, SlotField field) const
{
    const Row& row = m_rows.at(slot - 1);
    switch (field) {
    case SlotField::Folder:
        return row.path;
    case SlotField::Executable:
        return row.exe;
    case SlotField::Caption:
        return row.name;
    }
    return nullptr;
}

SlotValues SlotBoxes::values(int slot) const
{
    const Row& row = m_rows.at(slot - 1);
    return {row.path->text(), row.exe->text(), row.name->text()};
}

void SlotBoxes::setValues(int slot, const SlotValues& values)
{
    show(slot, values);
    m_changed(slot);
}

void SlotBoxes::show(int slot, const SlotValues& values)
{
    const Row& row = m_rows.at(slot - 1);
    // setText would empty each box's own undo for nothing.
    if (row.path->text() != values.folder)
        row.path->setText(values.folder);
    if (row.exe->text() != values.program)
        row.exe->setText(values.program);
    if (row.name->text() != values.caption)
        row.name->setCaption(values.caption);
}

void SlotBoxes::move(SlotMove move)
{
    // The boxes hold the latest typing, so it goes into the store first. Otherwise the store would
    // move stale values, and the refill below would wipe out what was typed.
    keepInStore();
    m_store.move(move);
    // Only the slots from first() to last() can change, and each one is refilled and reported
    // through m_changed.
    for (int slot = move.first(); slot <= move.last(); ++slot)
        setValues(slot, m_store.values(slot));
}

void SlotBoxes::showStore()
{
    for (int slot = 1; slot <= SlotStore::kSlots; ++slot)
        show(slot, m_store.values(slot));
}

void SlotBoxes::keepInStore()
{
    for (int slot = 1; slot <= SlotStore::kSlots; ++slot)
        m_store.setValues(slot, values(slot));
}
