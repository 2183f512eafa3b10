#pragma once

#include "slots/SlotMove.h"

#include <QObject>
#include <QPoint>

#include <functional>

class QFrame;
class QMimeData;
class QToolButton;
class QWidget;

// Reordering by drag, as in a dock: a slot's button dragged onto another
// moves the slot there, the slots between shifting by one. A line across the
// target button shows where it will land (above it when moving up, below
// when moving down); Escape or a drop elsewhere changes nothing.
class SlotDragMove final : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kMimeType = "application/x-dockrunner-slot";

    SlotDragMove(std::function<void(SlotMove)> move, QWidget* column);

    void add(QToolButton* button, int slot);

    // The slot a drag from this launcher carries; 0 for any other drag.
    static int draggedSlot(const QMimeData* data);
    static QMimeData* mimeDataFor(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressOrDrag(QToolButton* button, int slot, QEvent* event);
    bool dragOver(QWidget* target, int slot, QEvent* event);
    void startDrag(QToolButton* button, int slot);
    void showIndicator(QWidget* target, SlotMove move);

    std::function<void(SlotMove)> m_move;
    QFrame* m_indicator;
    QPoint m_pressedAt;
    bool m_pressed = false;
};
