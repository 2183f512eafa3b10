/*
 * Sets the slot and preset buttons' accessible names and descriptions from SlotRows captions and
 * SlotHints texts; it keeps references, so all four must outlive it.
 */
#include "ButtonDescriptions.h"

#include "AccessibleNames.h"
#include "SlotHints.h"
#include "SlotRows.h"

#include <QToolButton>

ButtonDescriptions::ButtonDescriptions(
    const SlotHints& hints, const SlotRows& rows, const SlotButtons& slotButtons, const PresetButtons& presetButtons)
    : m_hints(hints)
    , m_rows(rows)
    , m_slotButtons(slotButtons)
    , m_presetButtons(presetButtons)
{
}

void ButtonDescriptions::nameSlot(int slot)
{
    // Slots are numbered from 1 and buttons indexed from 0: slot 1 is m_slotButtons[0].
    m_slotButtons[slot - 1]->setAccessibleName(
        AccessibleNames::slotButton(slot, m_rows.text(slot, SlotField::Caption)));
}

void ButtonDescriptions::describeSlot(int slot)
{
    nameSlot(slot);
    m_slotButtons[slot - 1]->setAccessibleDescription(m_hints.forSlot(slot, m_rows));
}

void ButtonDescriptions::describeAll()
{
    for (int slot = 1; slot <= SlotStore::kSlots; ++slot)
        describeSlot(slot);
    // Presets get only a description here.
    for (int preset = 1; preset <= static_cast<int>(m_presetButtons.size()); ++preset)
        m_presetButtons[preset - 1]->setAccessibleDescription(m_hints.forPreset(preset));
}
