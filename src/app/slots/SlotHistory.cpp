/*
 * Wraps each slot change in an undo command and pushes it onto a stack capped at kSteps.
 * QUndoStack::push also runs redo, which is what applies the change to the table.
 */
#include "SlotHistory.h"

#include "MoveSlotCommand.h"
#include "SetSlotCommand.h"
#include "SlotStore.h"
#include "SlotTable.h"

#include <QCoreApplication>

SlotHistory::SlotHistory(SlotTable& table)
    : m_table(table)
{
    m_stack.setUndoLimit(kSteps);
}

void SlotHistory::set(int slot, const SlotValues& values, const QString& what)
{
    // Comparing first keeps a no-op, such as clearing a blank slot, off the stack.
    if (m_table.values(slot) != values)
        m_stack.push(new SetSlotCommand(m_table, slot, values, what));
}

void SlotHistory::clear(int slot)
{
    set(slot, SlotValues{}, QCoreApplication::translate("SlotHistory", "Clear slot %1").arg(slot));
}

void SlotHistory::move(SlotMove move)
{
    const auto inRange = [](int place) { return place >= 1 && place <= SlotStore::kSlots; };
    // Drops a move from a place to itself, or any move to or from a place outside 1 to kSlots.
    if (move.isNone() || !inRange(move.from) || !inRange(move.to))
        return;
    m_stack.push(new MoveSlotCommand(m_table, move, QCoreApplication::translate("SlotHistory", "Move slot %1 to %2").arg(move.from).arg(move.to)));
}
