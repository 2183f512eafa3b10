#pragma once

#include <QKeySequence>
#include <QString>

// The keys that start the slots while the launcher has the focus: F1 ... F8
// for slots 1 to 8, Shift+F1 ... Shift+F8 for 9 to 16. No edit of the window
// (line edits, the site list) gives a function key a meaning, the page tabs
// take only the arrows, and F10 (with any modifier) stays the key that opens
// the page area; F9, F11 and F12 are left alone.
namespace SlotKeys {

inline constexpr int kPerRow = 8;

constexpr int slotFor(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (key < Qt::Key_F1 || key >= Qt::Key_F1 + kPerRow)
        return 0;
    const int index = key - Qt::Key_F1 + 1;
    if (held == Qt::NoModifier)
        return index;
    return held == Qt::ShiftModifier ? index + kPerRow : 0;
}

inline QKeySequence keyOf(int slot)
{
    const int key = Qt::Key_F1 + (slot - 1) % kPerRow;
    return slot > kPerRow ? QKeySequence(Qt::SHIFT | Qt::Key(key)) : QKeySequence(key);
}

inline QString keyName(int slot)
{
    return keyOf(slot).toString(QKeySequence::NativeText);
}

} // namespace SlotKeys
