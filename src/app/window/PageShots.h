#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class TMainFrm;

// A hook for the README's pictures: once the window is up, saves a picture of
// it collapsed, then expands it and saves one of each page in turn
// ("0-collapsed.png", "1-main.png" ... "6-exit.png" in `folder`), and ends the
// program as "Exit" would. The pages are shown without clicking their tabs,
// so "Close up" and "Exit" only show themselves.
class PageShots : public QObject {
    Q_OBJECT

public:
    PageShots(TMainFrm* window, const QString& folder);

private:
    void next();
    void save(const QString& name);

    TMainFrm* m_window;
    QString m_folder;
    int m_page = -1;
    QElapsedTimer m_clock;
};
