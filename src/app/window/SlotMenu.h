#pragma once

#include "slots/SlotMove.h"

#include <QObject>

#include <functional>

class QEvent;
class QMenu;
class QPoint;
class QWidget;
struct SlotValues;

// The menu of a slot's button: Start (a filled slot), Edit (its row on
// "Configure"), Open its folder (when it names one), Move up, Move down and
// Clear, with the desktop's icons and a mnemonic each.
class SlotMenu final : public QObject {
    Q_OBJECT

public:
    struct Actions {
        std::function<SlotValues(int)> values;
        std::function<void(int)> start;
        std::function<void(int)> edit;
        std::function<void(int)> openFolder;
        std::function<void(SlotMove)> move;
        std::function<void(int)> clear;
    };

    SlotMenu(Actions actions, QWidget* parent);

    // A right-click on the button opens the slot's menu.
    void attach(QWidget* button, int slot);
    // The Menu key in a box of the slot's row opens it; a right-click there
    // keeps the box's own menu (cut, copy, paste).
    void attachRow(QWidget* box, int slot);
    // A new menu for the slot, its actions enabled as the slot allows.
    QMenu* menuFor(int slot, QWidget* parent) const;
    void popup(int slot, const QPoint& globalPosition, QWidget* parent) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Actions m_actions;
};
