/*
 * An event filter, owned by the button it watches, that turns an unmodified, non-repeated Enter or
 * Return press into an animated click.
 */
#include "EnterPresses.h"

#include <QAbstractButton>
#include <QKeyEvent>

void EnterPresses::add(QAbstractButton* button)
{
    button->installEventFilter(new EnterPresses(button));
}

bool EnterPresses::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Masking off the keypad flag lets keypad Enter count, and a held key does not click again.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
        return QObject::eventFilter(watched, event);
    static_cast<QAbstractButton*>(watched)->animateClick();
    return true;
}
