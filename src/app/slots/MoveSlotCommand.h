#pragma once

#include "SlotMove.h"

#include <QUndoCommand>

class SlotTable;

// Moves a slot to another place; undone, the reverse move puts every slot
// back, its bytes with it.
class MoveSlotCommand final : public QUndoCommand {
public:
    MoveSlotCommand(SlotTable& table, SlotMove move, const QString& text);

    void redo() override;
    void undo() override;

private:
    SlotTable& m_table;
    SlotMove m_move;
};
