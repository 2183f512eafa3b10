/*
 * Records when the watched window is first exposed and when the AfterFirstPaint callback fires. It
 * writes both times, in microseconds, on one line of the time file, then closes the window. The
 * application-wide filter catches the first expose and removes itself.
 */
#include "FirstPaintExit.h"

#include "AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <QWindow>

#include <chrono>

namespace {

qint64 nowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

FirstPaintExit::FirstPaintExit(QWidget* window, const QString& timeFile)
    : QObject(window)
    , m_window(window)
    , m_timeFile(timeFile)
{
    // The native window does not exist before show(): watch every expose.
    qApp->installEventFilter(this);
    new AfterFirstPaint(window, [this] { recordAndQuit(); });
}

bool FirstPaintExit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched->isWindowType() && watched == m_window->windowHandle()
        && m_window->windowHandle()->isExposed()) {
        m_mappedUs = nowUs();
        qApp->removeEventFilter(this);
    }
    return false;
}

void FirstPaintExit::recordAndQuit()
{
    const qint64 paintedUs = nowUs();
    QFile file(m_timeFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::number(m_mappedUs ? m_mappedUs : paintedUs) + ' ' + QByteArray::number(paintedUs));
    m_window->close();
}
