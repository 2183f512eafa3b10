#pragma once

#include <QObject>
#include <QString>

class QWidget;

// A hook for measuring start-up: once the watched window has painted for the
// first time, writes the wall-clock time in microseconds since the epoch to a
// file and ends the program as "Exit" would.
class FirstPaintExit : public QObject {
    Q_OBJECT

public:
    FirstPaintExit(QWidget* window, const QString& timeFile);

private:
    void recordAndQuit();

    QWidget* m_window;
    QString m_timeFile;
};
