#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs an action once, after the window's first paint has been handled: for
// work that the window's first appearance need not wait for. The window owns
// the watcher.
class AfterFirstPaint : public QObject {
    Q_OBJECT

public:
    AfterFirstPaint(QWidget* window, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<void()> m_action;
};
