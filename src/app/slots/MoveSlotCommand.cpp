/*
 * Redo applies the stored move; undo applies its reverse, from `to` back to `from`.
 */
#include "MoveSlotCommand.h"

#include "SlotTable.h"

MoveSlotCommand::MoveSlotCommand(SlotTable& table, SlotMove move, const QString& text)
    : QUndoCommand(text)
    , m_table(table)
    , m_move(move)
{
}

void MoveSlotCommand::redo()
{
    m_table.move(m_move);
}

void MoveSlotCommand::undo()
{
    m_table.move(m_move.reversed());
}
