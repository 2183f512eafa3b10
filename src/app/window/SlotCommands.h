#pragma once

#include "SlotDrop.h"
#include "slots/SlotHistory.h"
#include "slots/SlotStore.h"

#include <QObject>

#include <array>
#include <functional>

class QKeyEvent;
class QToolButton;
class Shell;
class SlotRows;
class SlotMenu;

// What the window does to whole slots, each change a step of the history:
// the slot menu, reordering by drag and by Alt+Up/Alt+Down, drops on the
// buttons and the rows, and undo and redo of all of these.
class SlotCommands final : public QObject {
    Q_OBJECT

public:
    struct Window {
        std::function<void(int)> start; // as a click on the slot's button
        std::function<void(int)> edit; // the slot's row on "Configure", its caption box focused
    };

    SlotCommands(SlotRows& rows, Shell& shell, Window window,
                 const std::array<QToolButton*, SlotStore::kSlots>& buttons, QObject* parent);

    // Handles a key meant for the slots; false leaves it to the focused control.
    bool keyPressed(const QKeyEvent& key, QWidget* focus);

    SlotHistory& history() { return m_history; }
    const SlotMenu& menu() const { return *m_menu; }

private:
    void addDropTargets();
    SlotDrop decideDrop(int slot, DropSite site, const DroppedItem& item) const;
    void applyDrop(int slot, const SlotDrop& drop, const DroppedItem& item);
    void openFolder(int slot);
    void moveRow(int slot, int by, QWidget* focus);
    // The slot whose button the pointer is over, else the one whose row has the focus.
    int currentSlot(QWidget* focus) const;

    SlotRows& m_rows;
    Shell& m_shell;
    Window m_window;
    std::array<QToolButton*, SlotStore::kSlots> m_buttons;
    SlotHistory m_history;
    SlotMenu* m_menu = nullptr;
};
