/*
 * Builds a slot's right-click or Menu-key menu from the Actions callbacks, so that the menu itself
 * holds no slot data. attach and attachRow tag a widget with its slot number and route its events
 * through eventFilter. eventFilter turns a context-menu request into popup, which builds a fresh
 * menu with menuFor and shows it. The values callback decides which items are enabled each time a
 * menu is built.
 */
#include "SlotMenu.h"

#include "slots/SlotStore.h"
#include "slots/SlotValues.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>

namespace {

struct Item {
    const char* name; // the action's object name, for tests and accessibility tools
    const char* text;
    const char* icon; // a standard name of the freedesktop icon themes
};

// Dynamic properties on the watched widget let one filter serve every button and box; eventFilter
// reads the slot and the keyboard-only flag back from them.
constexpr const char* kSlotProperty = "dockrunnerMenuSlot";
constexpr const char* kKeyboardOnlyProperty = "dockrunnerMenuByKeyboardOnly";

constexpr Item kStart{"start", QT_TRANSLATE_NOOP("SlotMenu", "&Start"), "system-run"};
constexpr Item kEdit{"edit", QT_TRANSLATE_NOOP("SlotMenu", "&Edit"), "document-properties"};
constexpr Item kOpenFolder{"openFolder", QT_TRANSLATE_NOOP("SlotMenu", "Open its &folder"), "folder-open"};
constexpr Item kMoveUp{"moveUp", QT_TRANSLATE_NOOP("SlotMenu", "Move &up"), "go-up"};
constexpr Item kMoveDown{"moveDown", QT_TRANSLATE_NOOP("SlotMenu", "Move &down"), "go-down"};
constexpr Item kClear{"clear", QT_TRANSLATE_NOOP("SlotMenu", "&Clear"), "edit-clear"};

// The menu is the connection's context, so the connection goes away with the menu.
void add(QMenu* menu, const Item& item, bool enabled, std::function<void()> act)
{
    QAction* action = menu->addAction(QIcon::fromTheme(QString::fromLatin1(item.icon)), QCoreApplication::translate("SlotMenu", item.text));
    action->setObjectName(QString::fromLatin1(item.name));
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, menu, std::move(act));
}

} // namespace

SlotMenu::SlotMenu(Actions actions, QWidget* parent)
    : QObject(parent)
    , m_actions(std::move(actions))
{
}

QMenu* SlotMenu::menuFor(int slot, QWidget* parent) const
{
    const SlotValues values = m_actions.values(slot);
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("slotMenu"));
    // The lambdas capture the Actions by copy, so each item's callback does not refer back to this
    // object.
    const Actions& a = m_actions;
    add(menu, kStart, values.isFilled(), [a, slot] { a.start(slot); });
    add(menu, kEdit, true, [a, slot] { a.edit(slot); });
    add(menu, kOpenFolder, !values.folder.trimmed().isEmpty(), [a, slot] { a.openFolder(slot); });
    menu->addSeparator();
    // Slot 1 cannot move up and the last slot cannot move down; for slot 5 the pairs are {5, 4}
    // and {5, 6}.
    add(menu, kMoveUp, slot > 1, [a, slot] { a.move({slot, slot - 1}); });
    add(menu, kMoveDown, slot < SlotStore::kSlots, [a, slot] { a.move({slot, slot + 1}); });
    menu->addSeparator();
    add(menu, kClear, !values.isBlank(), [a, slot] { a.clear(slot); });
    return menu;
}

void SlotMenu::popup(int slot, const QPoint& globalPosition, QWidget* parent) const
{
    QMenu* menu = menuFor(slot, parent);
    // Each popup builds its own menu; deleting it on close keeps repeated right-clicks from piling
    // up menus.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

void SlotMenu::attach(QWidget* button, int slot)
{
    button->setProperty(kSlotProperty, slot);
    button->installEventFilter(this);
}

void SlotMenu::attachRow(QWidget* box, int slot)
{
    box->setProperty(kKeyboardOnlyProperty, true);
    attach(box, slot);
}

bool SlotMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    // Only widgets are attached, so the cast holds.
    auto* widget = static_cast<QWidget*>(watched);
    const auto* request = static_cast<QContextMenuEvent*>(event);
    // On a row's box a mouse right-click passes on to the box's own menu, and only the Menu key or
    // Shift+F10 reaches the slot menu.
    if (widget->property(kKeyboardOnlyProperty).toBool() && request->reason() != QContextMenuEvent::Keyboard)
        return QObject::eventFilter(watched, event);
    popup(widget->property(kSlotProperty).toInt(), request->globalPos(), widget);
    // The event is consumed so that the widget does not open its own menu as well.
    return true;
}
