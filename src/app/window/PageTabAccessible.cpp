/*
 * Answers accessibility queries for one tab by asking the strip, which it holds through a guarded
 * pointer. Once the strip is gone, text, rectangle, state, window and key bindings come back empty
 * or default, and pressing does nothing. Its single action, press, activates the tab. That
 * action's key binding is Alt with the tab's mnemonic.
 */
#include "PageTabAccessible.h"

#include "TabStrip.h"

#include <QKeySequence>
#include <QWidget>

PageTabAccessible::PageTabAccessible(TabStrip* strip, int index)
    : m_strip(strip)
    , m_index(index)
{
}

QWindow* PageTabAccessible::window() const
{
    return m_strip ? m_strip->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PageTabAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_strip.data());
}

QString PageTabAccessible::text(QAccessible::Text t) const
{
    if (!m_strip)
        return {};
    if (t == QAccessible::Name)
        return m_strip->caption(m_index);
    // A null mnemonic gives no accelerator. Otherwise the character's code is used as the key with
    // Alt and spelled in the platform's own wording.
    if (t == QAccessible::Accelerator && !m_strip->mnemonic(m_index).isNull())
        return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(m_strip->mnemonic(m_index).unicode())))
            .toString(QKeySequence::NativeText);
    return {};
}

QRect PageTabAccessible::rect() const
{
    if (!m_strip)
        return {};
    const QRect tab = m_strip->tabRect(m_index);
    // Tab rectangles are in strip coordinates; assistive technology expects screen coordinates.
    return {m_strip->mapToGlobal(tab.topLeft()), tab.size()};
}

QAccessible::State PageTabAccessible::state() const
{
    QAccessible::State state;
    if (!m_strip)
        return state;
    state.selectable = true;
    state.focusable = true;
    const bool current = m_strip->currentIndex() == m_index;
    state.selected = current;
    // Focused only when this tab is the current one and the strip itself holds the focus.
    state.focused = current && m_strip->hasFocus();
    state.invisible = !m_strip->isVisible();
    return state;
}

void* PageTabAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList PageTabAccessible::actionNames() const
{
    return {pressAction()};
}

void PageTabAccessible::doAction(const QString& actionName)
{
    if (m_strip && actionName == pressAction())
        m_strip->activate(m_index);
}

QStringList PageTabAccessible::keyBindingsForAction(const QString& actionName) const
{
    const QString key = text(QAccessible::Accelerator);
    if (actionName != pressAction() || key.isEmpty())
        return {};
    return {key};
}
