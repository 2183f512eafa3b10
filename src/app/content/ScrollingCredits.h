#pragma once

#include "CreditsCycle.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace content {

// The help text scrolling upwards on a white ground inside a black border,
// each line centred. The text moves from the moment the panel is created,
// whether or not it is seen; it is drawn where the clock puts it, and a timer
// runs only while the panel is visible, so a hidden panel costs nothing.
// The text is laid out once into a picture; each step moves what is on
// screen and draws only the row that comes into view.
class ScrollingCredits : public QWidget {
    Q_OBJECT
public:
    explicit ScrollingCredits(QWidget* parent = nullptr);

    const QFont& textFont() const { return m_font; }
    int linePitch() const;
    CreditsCycle cycle() const;
    bool isAnimating() const { return m_timer.isActive(); }

protected:
    // The clock the text moves by; tests set their own.
    virtual qint64 elapsedMs() const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QRect textArea() const;
    const QPixmap& textPicture();
    void drawBorder(QPainter& painter) const;
    // The part of `picture` that shows `logical`, in the picture's pixels.
    static QRectF devicePart(const QPixmap& picture, const QRect& logical);
    void step();

    QFont m_font;
    QElapsedTimer m_clock;
    QBasicTimer m_timer;
    QPixmap m_text;       // every line, laid out once, as wide as the panel
    int m_shownTop = 0;   // where the text's top edge stands on screen
    bool m_shown = false; // whether the screen holds m_shownTop's picture
};

} // namespace content
