#include "SlotDropTarget.h"

#include "SlotFill.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace {

constexpr const char* kSlotProperty = "dockrunnerSlot";

} // namespace

SlotDropTarget::SlotDropTarget(std::function<void(int, const SlotFill&)> fill, QObject* parent)
    : QObject(parent)
    , m_fill(std::move(fill))
{
}

void SlotDropTarget::add(QWidget* widget, int slot)
{
    widget->setAcceptDrops(true);
    widget->setProperty(kSlotProperty, slot);
    widget->installEventFilter(this);
}

bool SlotDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    if (!drop->mimeData()->hasUrls() || drop->mimeData()->urls().isEmpty())
        return QObject::eventFilter(watched, event);
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        m_fill(watched->property(kSlotProperty).toInt(), SlotFill::forDropped(drop->mimeData()->urls().constFirst()));
    return true;
}
