#include "AfterFirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

AfterFirstPaint::AfterFirstPaint(QWidget* window, std::function<void()> action)
    : QObject(window)
    , m_window(window)
    , m_action(std::move(action))
{
    // The window itself may never paint: its opaque controls cover it whole.
    qApp->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == m_window) {
        qApp->removeEventFilter(this);
        // Queued, so that the whole window has been painted and shown first.
        QTimer::singleShot(0, this, [this] { m_action(); });
    }
    return false;
}
