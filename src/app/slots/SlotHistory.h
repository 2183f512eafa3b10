#pragma once

#include "SlotMove.h"
#include "SlotValues.h"

#include <QUndoStack>

class SlotTable;

// The changes made to whole slots (a drop, a clear, a move, a menu action),
// each one step that Ctrl+Z takes back. Typing in a box is not one of them:
// the box keeps its own undo for that.
class SlotHistory {
public:
    static constexpr int kSteps = 50;

    explicit SlotHistory(SlotTable& table);

    // Each does nothing, and leaves no step, when it would change nothing.
    void set(int slot, const SlotValues& values, const QString& what);
    void clear(int slot);
    void move(SlotMove move);

    QUndoStack& stack() { return m_stack; }

private:
    SlotTable& m_table;
    QUndoStack m_stack;
};
