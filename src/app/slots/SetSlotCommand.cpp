/*
 * Captures the slot's values when constructed, so it must be made before the table changes; redo
 * and undo then write the whole after or before values.
 */
#include "SetSlotCommand.h"

#include "SlotTable.h"

SetSlotCommand::SetSlotCommand(SlotTable& table, int slot, SlotValues after, const QString& text)
    : QUndoCommand(text)
    , m_table(table)
    , m_slot(slot)
    , m_before(table.values(slot))
    , m_after(std::move(after))
{
}

void SetSlotCommand::redo()
{
    m_table.setValues(m_slot, m_after);
}

void SetSlotCommand::undo()
{
    m_table.setValues(m_slot, m_before);
}
