#pragma once

#include "CreditsCycle.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QFont>
#include <QWidget>

namespace content {

// The help text scrolling upwards on a white ground inside a black border,
// each line centred. The text moves from the moment the panel is created,
// whether or not it is seen; it is drawn where the clock puts it, and a timer
// runs only while the panel is visible, so a hidden panel costs nothing.
class ScrollingCredits : public QWidget {
    Q_OBJECT
public:
    explicit ScrollingCredits(QWidget* parent = nullptr);

    int linePitch() const;
    CreditsCycle cycle() const;
    bool isAnimating() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QFont m_font;
    QElapsedTimer m_clock;
    QBasicTimer m_timer;
};

} // namespace content
