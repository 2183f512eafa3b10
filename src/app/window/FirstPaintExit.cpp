#include "FirstPaintExit.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>

FirstPaintExit::FirstPaintExit(QWidget* window, const QString& timeFile)
    : QObject(window)
    , m_window(window)
    , m_timeFile(timeFile)
{
    // The window itself may never paint: its opaque controls cover it whole.
    qApp->installEventFilter(this);
}

bool FirstPaintExit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == m_window) {
        qApp->removeEventFilter(this);
        // Queued, so that the whole window has been painted and shown first.
        QTimer::singleShot(0, this, &FirstPaintExit::recordAndQuit);
    }
    return false;
}

void FirstPaintExit::recordAndQuit()
{
    QFile file(m_timeFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        using namespace std::chrono;
        const auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch());
        file.write(QByteArray::number(qint64(now.count())));
    }
    m_window->close();
}
