#pragma once

#include <QObject>
#include <QString>

class QWidget;

// A hook for measuring start-up: writes to a file the wall-clock times, in
// microseconds since the epoch, at which the watched window was first mapped
// (its first expose) and first painted (its whole content drawn and handed
// to the window system), then ends the program as "Exit" would.
class FirstPaintExit : public QObject {
    Q_OBJECT

public:
    FirstPaintExit(QWidget* window, const QString& timeFile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recordAndQuit();

    QWidget* m_window;
    QString m_timeFile;
    qint64 m_mappedUs = 0;
};
