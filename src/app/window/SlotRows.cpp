/*
 * Maps the Configure page's line edits onto slots and fields, and copies between them and the
 * SlotStore. show fills every edit from the store and store writes every edit back. setValues and
 * move set whole slots and then call the changed callback for each.
 */
#include "SlotRows.h"

#include "CaptionEdit.h"
#include "launch/LaunchRequest.h"

SlotRows::SlotRows(SlotStore& store, std::function<void(int)> changed)
    : m_store(store)
    , m_changed(std::move(changed))
{
}

// Visits slots 1 to kSlots in order, each with its folder, program and caption.
template <typename Visit>
void SlotRows::forEachField(Visit visit)
{
    for (int slot = 1; slot <= SlotStore::kSlots; ++slot) {
        for (const SlotField field : {SlotField::Folder, SlotField::Executable, SlotField::Caption})
            visit(slot, field);
    }
}

// 0 means no row, since slot numbers start at 1.
int SlotRows::rowOf(const QObject* widget) const
{
    if (!widget)
        return 0;
    for (int slot = 1; slot <= SlotStore::kSlots; ++slot) {
        const Row& edits = row(slot);
        if (widget == edits.name || widget == edits.exe || widget == edits.path)
            return slot;
    }
    return 0;
}

QLineEdit* SlotRows::box(int slot, SlotField field) const
{
    const Row& edits = row(slot);
    switch (field) {
    case SlotField::Folder:
        return edits.path;
    case SlotField::Executable:
        return edits.exe;
    case SlotField::Caption:
        return edits.name;
    }
    // Reached only for a value outside the three fields.
    return nullptr;
}

QString SlotRows::text(int slot, SlotField field) const
{
    return box(slot, field)->text();
}

void SlotRows::setText(int slot, SlotField field, const QString& text)
{
    if (box(slot, field)->text() == text)
        return;
    // A caption from the file or a drop may be longer than typing allows.
    if (field == SlotField::Caption)
        row(slot).name->setCaption(text);
    else
        box(slot, field)->setText(text);
}

void SlotRows::show()
{
    forEachField([&](int slot, SlotField field) { setText(slot, field, m_store.text(slot, field)); });
}

void SlotRows::store()
{
    forEachField([&](int slot, SlotField field) { m_store.setText(slot, field, text(slot, field)); });
}

SlotValues SlotRows::values(int slot) const
{
    return {text(slot, SlotField::Folder), text(slot, SlotField::Executable), text(slot, SlotField::Caption)};
}

void SlotRows::setValues(int slot, const SlotValues& values)
{
    setText(slot, SlotField::Folder, values.folder);
    setText(slot, SlotField::Executable, values.program);
    setText(slot, SlotField::Caption, values.caption);
    // The callback is empty when none was given to the constructor.
    if (m_changed)
        m_changed(slot);
}

void SlotRows::move(SlotMove move)
{
    // Storing first carries edits not yet saved into the move. Afterwards every slot from first()
    // to last() is shown again through setValues, so each one's callback runs.
    store();
    m_store.move(move);
    for (int slot = move.first(); slot <= move.last(); ++slot)
        setValues(slot, m_store.values(slot));
}

bool SlotRows::isEmpty(int slot) const
{
    return !values(slot).isFilled();
}

LaunchRequest SlotRows::request(int slot) const
{
    // The request comes from the edits as they stand, not from the store.
    return LaunchRequest::open(text(slot, SlotField::Executable), text(slot, SlotField::Folder));
}
