#pragma once

#include "SlotDrop.h"

#include <QObject>

#include <functional>

class QWidget;

// Takes files and addresses dropped on a slot's button or on a box of its
// row on "Configure". Only a list of addresses (text/uri-list) is taken:
// plain text dropped on an edit is the edit's own business. What the drop
// does is asked while the item is held over the slot, so that the cursor
// shows a drop that would be refused.
class SlotDropTarget final : public QObject {
    Q_OBJECT

public:
    using Decide = std::function<SlotDrop(int slot, DropSite site, const DroppedItem& item)>;
    using Apply = std::function<void(int slot, const SlotDrop& drop, const DroppedItem& item)>;

    SlotDropTarget(Decide decide, Apply apply, QObject* parent);

    void add(QWidget* widget, int slot, DropSite site);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Decide m_decide;
    Apply m_apply;
    // The item under the pointer, read once a drag: a desktop entry is read by GIO.
    QUrl m_heldUrl;
    DroppedItem m_held;
};
