#include "FirstPaintExit.h"

#include "AfterFirstPaint.h"

#include <QFile>
#include <QWidget>

#include <chrono>

FirstPaintExit::FirstPaintExit(QWidget* window, const QString& timeFile)
    : QObject(window)
    , m_window(window)
    , m_timeFile(timeFile)
{
    new AfterFirstPaint(window, [this] { recordAndQuit(); });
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
