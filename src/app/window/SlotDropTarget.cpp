/*
 * Tags each registered widget with its slot and drop site as properties. On every drag event over
 * such a widget, it asks the decide callback. It calls apply only on the final Drop.
 */
#include "SlotDropTarget.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace {

constexpr const char* kSlotProperty = "dockrunnerSlot";
constexpr const char* kSiteProperty = "dockrunnerDropSite";

} // namespace

SlotDropTarget::SlotDropTarget(Decide decide, Apply apply, QObject* parent)
    : QObject(parent)
    , m_decide(std::move(decide))
    , m_apply(std::move(apply))
{
}

void SlotDropTarget::add(QWidget* widget, int slot, DropSite site)
{
    widget->setAcceptDrops(true);
    widget->setProperty(kSlotProperty, slot);
    widget->setProperty(kSiteProperty, static_cast<int>(site));
    widget->installEventFilter(this);
}

bool SlotDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    // A drag without URLs passes through, leaving plain text to the edit.
    if (!drop->mimeData()->hasUrls() || drop->mimeData()->urls().isEmpty())
        return QObject::eventFilter(watched, event);
    // Only the first URL counts; any further items in the drag are ignored.
    const QUrl url = drop->mimeData()->urls().constFirst();
    // Rebuilt only when a new drag enters or the URL changes, not on every move, since
    // DroppedItem::from reads the file system.
    if (type == QEvent::DragEnter || url != m_heldUrl) {
        m_heldUrl = url;
        m_held = DroppedItem::from(url);
    }
    const int slot = watched->property(kSlotProperty).toInt();
    const auto site = static_cast<DropSite>(watched->property(kSiteProperty).toInt());
    const SlotDrop decided = m_decide(slot, site, m_held);
    // A refused drag is still filtered out, so the box cannot take the URL in as text.
    if (decided.kind == SlotDrop::Kind::Refuse) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        m_apply(slot, decided, m_held);
    return true;
}
