#pragma once

#include "SlotValues.h"

#include <QUndoCommand>

class SlotTable;

// Gives a slot new values, as a drop, a clear or a menu action does; undone,
// the slot gets back what it held when the command was made.
class SetSlotCommand final : public QUndoCommand {
public:
    SetSlotCommand(SlotTable& table, int slot, SlotValues after, const QString& text);

    void redo() override;
    void undo() override;

private:
    SlotTable& m_table;
    int m_slot;
    SlotValues m_before;
    SlotValues m_after;
};
