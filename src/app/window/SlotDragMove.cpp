/*
 * Reorders slots by dragging their buttons. An event filter on each button watches a press and the
 * moves that follow. Once the pointer has gone the platform's drag distance, it starts a QDrag
 * whose data names this process and the slot. On the target button the same filter reads that data
 * back, draws a line above or below the target while hovering, and calls the move callback on the
 * drop. m_pressed and m_pressedAt carry state from the press to the moves.
 */
#include "SlotDragMove.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>

#include <unistd.h>

namespace {

constexpr const char* kSlotProperty = "dockrunnerDragSlot";
constexpr int kIndicatorHeight = 3;

// 0 for an object that add() never tagged, since an invalid property converts to 0.
int slotOf(const QObject* object)
{
    return object->property(kSlotProperty).toInt();
}

} // namespace

SlotDragMove::SlotDragMove(std::function<void(SlotMove)> move, QWidget* column)
    : QObject(column)
    , m_move(std::move(move))
    , m_indicator(new QFrame(column))
{
    m_indicator->setObjectName(QStringLiteral("slotDropIndicator"));
    m_indicator->setAutoFillBackground(true);
    m_indicator->setBackgroundRole(QPalette::Highlight);
    m_indicator->hide();
}

void SlotDragMove::add(QToolButton* button, int slot)
{
    // The filter finds the slot from the watched button through this property.
    button->setProperty(kSlotProperty, slot);
    button->setAcceptDrops(true);
    button->installEventFilter(this);
}

// The process id keeps a drag from another launcher's window from moving
// this one's slots.
QMimeData* SlotDragMove::mimeDataFor(int slot)
{
    auto* data = new QMimeData;
    // The payload is "<pid> <slot>", e.g. "4242 7" for slot 7 dragged in process 4242.
    data->setData(QString::fromLatin1(kMimeType), QByteArray::number(::getpid()) + ' ' + QByteArray::number(slot));
    return data;
}

int SlotDragMove::draggedSlot(const QMimeData* data)
{
    const QList<QByteArray> parts = data->data(QString::fromLatin1(kMimeType)).split(' ');
    // Any payload that is not two parts, or that comes from another process id, gives 0.
    if (parts.size() != 2 || parts[0].toLongLong() != ::getpid())
        return 0;
    return parts[1].toInt();
}

bool SlotDragMove::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        return pressOrDrag(button, slotOf(button), event);
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return dragOver(button, slotOf(button), event);
    case QEvent::DragLeave:
        m_indicator->hide();
        // Returning false lets the button see the leave as well.
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool SlotDragMove::pressOrDrag(QToolButton* button, int slot, QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressed = mouse->button() == Qt::LeftButton;
        m_pressedAt = mouse->position().toPoint();
        // The press itself is left to the button, so a plain click still works.
        return false;
    }
    // If startDragDistance is 10, a move of 6 right and 5 down (Manhattan 11) starts a drag, while
    // 4 and 5 (9) does not.
    if (!m_pressed || !(mouse->buttons() & Qt::LeftButton)
        || (mouse->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
        return false;
    // Cleared before the drag starts, so the same press cannot start a second drag.
    m_pressed = false;
    startDrag(button, slot);
    return true;
}

void SlotDragMove::startDrag(QToolButton* button, int slot)
{
    // A drag is no click: the button is released without starting its slot.
    button->setDown(false);
    auto* drag = new QDrag(button);
    drag->setMimeData(mimeDataFor(slot));
    drag->setPixmap(button->grab());
    drag->setHotSpot(m_pressedAt);
    // exec returns when the drag ends. Hiding the indicator afterwards leaves no line behind after
    // a cancelled drag.
    drag->exec(Qt::MoveAction);
    m_indicator->hide();
}

bool SlotDragMove::dragOver(QWidget* target, int slot, QEvent* event)
{
    auto* drop = static_cast<QDropEvent*>(event);
    const int from = draggedSlot(drop->mimeData());
    // A foreign drag returns false, so other filters on the button, such as the slot drop target,
    // can handle it.
    if (from == 0)
        return false;
    const SlotMove move{from, slot};
    drop->setDropAction(Qt::MoveAction);
    drop->accept();
    if (event->type() == QEvent::Drop) {
        m_indicator->hide();
        // A button dropped on itself accepts the drop but moves nothing.
        if (!move.isNone())
            m_move(move);
    } else {
        showIndicator(target, move);
    }
    return true;
}

void SlotDragMove::showIndicator(QWidget* target, SlotMove move)
{
    if (move.isNone()) {
        m_indicator->hide();
        return;
    }
    const QRect box = target->geometry();
    // kIndicatorHeight / 2 is 1, so for a target spanning y 40 to 79 the line covers 38 to 40 when
    // moving up and 79 to 81 when moving down.
    const int top = move.from > move.to ? box.top() - kIndicatorHeight / 2 - 1 : box.bottom() - kIndicatorHeight / 2 + 1;
    m_indicator->setGeometry(box.left(), top, box.width(), kIndicatorHeight);
    // Raised so the line is drawn over the buttons it overlaps.
    m_indicator->raise();
    m_indicator->show();
}
