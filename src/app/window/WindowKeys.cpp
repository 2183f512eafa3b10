/*
 * Filters every key press in the application and acts only on those sent to widgets inside the
 * watched window, turning F10 and slot keys into signals and consuming them.
 */
#include "WindowKeys.h"

#include "SlotKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

WindowKeys::WindowKeys(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
        || static_cast<QWidget*>(watched)->window() != m_window)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F10) {
        emit f10Pressed(key->modifiers());
        return true;
    }
    // slotFor gives 0 for a key that is no slot key; a held slot key's repeats are still consumed,
    // just not signalled.
    if (const int slot = SlotKeys::slotFor(key->key(), key->modifiers())) {
        if (!key->isAutoRepeat())
            emit slotKeyPressed(slot);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
