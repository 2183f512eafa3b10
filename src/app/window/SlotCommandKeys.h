#pragma once

#include <Qt>

// The keys that act on whole slots. Shift+F10 opens the menu of the slot the
// pointer is over or whose row has the focus (with no such slot it is F10
// still); the Menu key reaches a row as a context menu event (SlotMenu).
// Alt+Up and Alt+Down move the slot of the focused row. Ctrl+Z undoes,
// Ctrl+Shift+Z and Ctrl+Y redo the last slot change, unless the focused box
// has typing of its own to undo or redo.
namespace SlotCommandKeys {

enum class Command { None, Menu, MoveUp, MoveDown, Undo, Redo };

// `inRow`: the focus is in a box of a slot's row; `boxUndoes` and
// `boxRedoes`: the focused edit has its own step to take back or again.
constexpr Command commandFor(int key, Qt::KeyboardModifiers modifiers, bool inRow, bool boxUndoes, bool boxRedoes)
{
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (key == Qt::Key_F10 && held == Qt::ShiftModifier)
        return Command::Menu;
    if (inRow && held == Qt::AltModifier && (key == Qt::Key_Up || key == Qt::Key_Down))
        return key == Qt::Key_Up ? Command::MoveUp : Command::MoveDown;
    const bool undo = key == Qt::Key_Z && held == Qt::ControlModifier;
    const bool redo = (key == Qt::Key_Z && held == (Qt::ControlModifier | Qt::ShiftModifier))
        || (key == Qt::Key_Y && held == Qt::ControlModifier);
    if (undo && !boxUndoes)
        return Command::Undo;
    if (redo && !boxRedoes)
        return Command::Redo;
    return Command::None;
}

} // namespace SlotCommandKeys
