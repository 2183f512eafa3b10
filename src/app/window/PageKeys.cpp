/*
 * An application-wide key filter. It hands key presses aimed at any widget of one window to the
 * tab strip while the strip is visible, and swallows those the strip handles.
 */
#include "PageKeys.h"

#include "TabStrip.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

PageKeys::PageKeys(QWidget* window, TabStrip* strip)
    : QObject(window)
    , m_window(window)
    , m_strip(strip)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool PageKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Keys for other windows, and all keys while the strip is hidden, pass untouched.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
        || static_cast<QWidget*>(watched)->window() != m_window || !m_strip->isVisible())
        return QObject::eventFilter(watched, event);
    // Handled once, not again for each parent the key would travel to.
    return m_strip->pageKey(*static_cast<QKeyEvent*>(event)) || QObject::eventFilter(watched, event);
}
