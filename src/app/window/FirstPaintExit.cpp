#include "FirstPaintExit.h"

#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>

FirstPaintExit::FirstPaintExit(QObject* window, const QString& timeFile)
    : QObject(window)
    , m_window(window)
    , m_timeFile(timeFile)
{
    window->installEventFilter(this);
}

bool FirstPaintExit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Paint) {
        m_window->removeEventFilter(this);
        // Queued, so that the paint has reached the screen first.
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
    if (auto* window = qobject_cast<QWidget*>(m_window))
        window->close();
}
