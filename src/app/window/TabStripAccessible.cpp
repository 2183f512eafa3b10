/*
 * Exposes a TabStrip to assistive technology as a page tab list whose children, one
 * PageTabAccessible per tab, are made on first request, registered with Qt and kept by id. Child
 * lookup, hit-testing and the focus child all go through child(), so each tab keeps one interface
 * for the life of this object, which deletes them all when destroyed.
 */
#include "TabStripAccessible.h"

#include "PageTabAccessible.h"
#include "TabStrip.h"

TabStripAccessible::TabStripAccessible(TabStrip* strip)
    : QAccessibleWidget(strip, QAccessible::PageTabList)
{
}

TabStripAccessible::~TabStripAccessible()
{
    for (const QAccessible::Id id : m_tabs)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* TabStripAccessible::factory(const QString&, QObject* object)
{
    // Null for any other object, so the factory leaves every other class alone.
    if (auto* strip = qobject_cast<TabStrip*>(object))
        return new TabStripAccessible(strip);
    return nullptr;
}

TabStrip* TabStripAccessible::strip() const
{
    return static_cast<TabStrip*>(widget());
}

int TabStripAccessible::childCount() const
{
    return strip()->count();
}

QAccessibleInterface* TabStripAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Missing lower indices are filled in too, so m_tabs[i] always holds the interface for tab i.
    while (static_cast<int>(m_tabs.size()) <= index) {
        auto* tab = new PageTabAccessible(strip(), static_cast<int>(m_tabs.size()));
        m_tabs.push_back(QAccessible::registerAccessibleInterface(tab));
    }
    return QAccessible::accessibleInterface(m_tabs[static_cast<std::size_t>(index)]);
}

int TabStripAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < childCount(); ++i) {
        if (this->child(i) == child)
            return i;
    }
    return -1;
}

QAccessibleInterface* TabStripAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        if (QAccessibleInterface* tab = child(i); tab->rect().contains(x, y))
            return tab;
    }
    return nullptr;
}

QAccessibleInterface* TabStripAccessible::focusChild() const
{
    // There is no focus child unless the strip itself holds the focus.
    return strip()->hasFocus() ? child(strip()->currentIndex()) : nullptr;
}
