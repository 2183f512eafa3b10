/*
 * Connects the slot buttons and row edits to the slot menu, drag reordering and drop handling.
 * Each change goes through one SlotHistory, so it can be undone. A drop is decided while the item
 * is held (decideDrop) and applied only on release (applyDrop). keyPressed turns shortcuts into a
 * menu popup, a move, an undo or a redo. The menu and the drag mover are children of the buttons'
 * parent widget; the drop target is a child of this object.
 */
#include "SlotCommands.h"

#include "SlotCommandKeys.h"
#include "SlotDragMove.h"
#include "SlotDropTarget.h"
#include "SlotMenu.h"
#include "SlotRows.h"
#include "launch/LaunchRequest.h"
#include "launch/Shell.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <algorithm>

namespace {

// Whether the focused control keeps an undo of its own for the key.
bool undoesItself(const QWidget* focus, bool redo)
{
    // A line edit keeps the key only while it has a step to take; a plain text edit always keeps
    // it, even with nothing to undo.
    if (const auto* edit = qobject_cast<const QLineEdit*>(focus))
        return redo ? edit->isRedoAvailable() : edit->isUndoAvailable();
    return qobject_cast<const QPlainTextEdit*>(focus) != nullptr;
}

} // namespace

SlotCommands::SlotCommands(SlotRows& rows, Shell& shell, Window window,
                           const std::array<QToolButton*, SlotStore::kSlots>& buttons, QObject* parent)
    : QObject(parent)
    , m_rows(rows)
    , m_shell(shell)
    , m_window(std::move(window))
    , m_buttons(buttons)
    , m_history(rows)
{
    // The buttons' common parent; the menu and the drag indicator are placed in it.
    QWidget* column = buttons[0]->parentWidget();
    // The menu's moves and clears go through m_history, like drags and drops, so Ctrl+Z takes them
    // back too.
    m_menu = new SlotMenu({[this](int k) { return m_rows.values(k); }, m_window.start, m_window.edit,
                           [this](int k) { openFolder(k); }, [this](SlotMove move) { m_history.move(move); },
                           [this](int k) { m_history.clear(k); }},
                          column);
    auto* dragMove = new SlotDragMove([this](SlotMove move) { m_history.move(move); }, column);
    for (int k = 1; k <= SlotStore::kSlots; ++k) {
        m_menu->attach(buttons[k - 1], k);
        // Each of a row's three boxes opens the same slot's menu.
        for (const SlotField field : {SlotField::Folder, SlotField::Executable, SlotField::Caption})
            m_menu->attachRow(m_rows.box(k, field), k);
        dragMove->add(buttons[k - 1], k);
    }
    addDropTargets();
}

void SlotCommands::addDropTargets()
{
    auto* drops = new SlotDropTarget([this](int k, DropSite site, const DroppedItem& item) { return decideDrop(k, site, item); },
                                     [this](int k, const SlotDrop& drop, const DroppedItem& item) { applyDrop(k, drop, item); },
                                     this);
    for (int k = 1; k <= SlotStore::kSlots; ++k) {
        drops->add(m_buttons[k - 1], k, DropSite::Button);
        drops->add(m_rows.box(k, SlotField::Caption), k, DropSite::CaptionBox);
        drops->add(m_rows.box(k, SlotField::Executable), k, DropSite::ProgramBox);
        drops->add(m_rows.box(k, SlotField::Folder), k, DropSite::FolderBox);
    }
}

SlotDrop SlotCommands::decideDrop(int slot, DropSite site, const DroppedItem& item) const
{
    const SlotValues values = m_rows.values(slot);
    // Only a filled slot is asked whether its program would open the item; for an empty slot
    // `takes` stays false.
    const bool takes = values.isFilled()
        && m_shell.takesDocuments(LaunchRequest::openWith(values.program, values.folder, {item.url}));
    return SlotDrop::decide(site, values, takes, item);
}

void SlotCommands::applyDrop(int slot, const SlotDrop& drop, const DroppedItem& item)
{
    // Opening the item with the slot's program leaves the slot unchanged, so it records no history
    // step.
    if (drop.kind == SlotDrop::Kind::OpenWith) {
        m_shell.execute(LaunchRequest::openWith(drop.values.program, drop.values.folder, {item.url}));
        return;
    }
    // Every other accepted drop is a recorded change whose label names the slot, e.g. "Drop on
    // slot 3".
    m_history.set(slot, drop.values, QCoreApplication::translate("SlotCommands", "Drop on slot %1").arg(slot));
}

void SlotCommands::openFolder(int slot)
{
    m_shell.execute(LaunchRequest::open(m_rows.values(slot).folder, std::nullopt));
}

bool SlotCommands::keyPressed(const QKeyEvent& key, QWidget* focus)
{
    using SlotCommandKeys::Command;
    // 0 when the focus is in no row; commandFor then never returns MoveUp or MoveDown.
    const int row = m_rows.rowOf(focus);
    switch (SlotCommandKeys::commandFor(key.key(), key.modifiers(), row != 0, undoesItself(focus, false),
                                         undoesItself(focus, true))) {
    case Command::None:
        return false;
    case Command::Menu:
        // With no focused button, focused row or button under the pointer, returning false leaves
        // Shift+F10 to the focused control.
        if (const int slot = currentSlot(focus)) {
            QToolButton* button = m_buttons[slot - 1];
            // The menu opens at the centre of the slot's button, even when the key came from a box
            // in the row.
            m_menu->popup(slot, button->mapToGlobal(button->rect().center()), button);
            return true;
        }
        return false;
    case Command::MoveUp:
        // `row` is nonzero here, because commandFor returns a move only when inRow is true.
        moveRow(row, -1, focus);
        return true;
    case Command::MoveDown:
        moveRow(row, +1, focus);
        return true;
    case Command::Undo:
        m_history.stack().undo();
        return true;
    case Command::Redo:
        m_history.stack().redo();
        return true;
    }
    return false;
}

void SlotCommands::moveRow(int slot, int by, QWidget* focus)
{
    // Slot 1 moved up (to 0) or the last slot moved down does nothing, but keyPressed still
    // reports the key as handled.
    const int to = slot + by;
    if (to < 1 || to > SlotStore::kSlots)
        return;
    m_history.move({slot, to});
    // The focus goes along with the slot, into the same box of its new row.
    for (const SlotField field : {SlotField::Folder, SlotField::Executable, SlotField::Caption}) {
        // Compared against the boxes of the old row, which now show the neighbouring slot; the
        // focus moves to the matching box of row `to`, which now holds the moved slot.
        if (m_rows.box(slot, field) == focus)
            m_rows.box(to, field)->setFocus(Qt::OtherFocusReason);
    }
}

int SlotCommands::currentSlot(QWidget* focus) const
{
    // A key means the slot that has the keyboard: a focused button or row;
    // only without one, the button under the pointer.
    const auto slotOf = [this](auto is) {
        const auto found = std::find_if(m_buttons.begin(), m_buttons.end(), is);
        return found == m_buttons.end() ? 0 : int(found - m_buttons.begin()) + 1;
    };
    if (const int focused = slotOf([focus](const QToolButton* button) { return button == focus; }))
        return focused;
    if (const int row = m_rows.rowOf(focus))
        return row;
    // Last resort: the first button in order that reports the pointer over it.
    return slotOf([](const QToolButton* button) { return button->underMouse(); });
}
