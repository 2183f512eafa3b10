#pragma once

#include <QObject>

class QWidget;

// The keys that act on the launcher's window whichever of its controls has
// the focus: F10 (with any modifier) and the slot keys (SlotKeys). Not window
// shortcuts: Qt matches those only while it knows its window to be the
// active one, which it never learns on an X display without a window
// manager, where the keyboard follows the pointer. Watches the application's
// events for those of `window`'s widgets; each key is handled once, not again
// for each parent it would travel to.
class WindowKeys : public QObject {
    Q_OBJECT

public:
    explicit WindowKeys(QWidget* window);

signals:
    void f10Pressed(Qt::KeyboardModifiers modifiers);
    // A held key starts its program once: repeats are swallowed unsaid.
    void slotKeyPressed(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
};
