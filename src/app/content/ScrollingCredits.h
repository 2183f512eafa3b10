#pragma once

#include "CreditsCycle.h"
#include "CreditsPace.h"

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
// The reader may set the pace: the wheel, the arrow keys, Page Up and Page
// Down and a drag move the text, Home brings its first line to the top, and
// the pointer moving over it or the focus arriving holds it; it moves on by
// itself a few seconds after the last of these (CreditsPace). While it is
// held no step timer runs, only one wake-up to move on.
class ScrollingCredits : public QWidget {
    Q_OBJECT
public:
    explicit ScrollingCredits(QWidget* parent = nullptr);

    const QFont& textFont() const { return m_font; }
    int linePitch() const;
    CreditsCycle cycle() const;
    bool isAnimating() const { return m_timer.isActive(); }
    bool isHeld() const { return m_pace.isHeld(elapsedMs()); }
    // Where the text's top edge stands now.
    int textTop() const;
    // The help text in the user's language, a line an entry.
    const QStringList& lines() const { return m_lines; }

protected:
    // The clock the text moves by; tests set their own.
    virtual qint64 elapsedMs() const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QRect textArea() const;
    const QPixmap& textPicture();
    void drawBorder(QPainter& painter) const;
    // The part of `picture` that shows `logical`, in the picture's pixels.
    static QRectF devicePart(const QPixmap& picture, const QRect& logical);
    void step();
    // A reader's action: the text moved by `steps` (none: only held), the
    // step timer stopped, the wake-up set for when it moves on.
    void readerMoves(int64_t steps);
    void readerMovesTo(int64_t steps);
    void afterReaderAction();
    void startTimers();

    QFont m_font;
    QStringList m_lines;
    QElapsedTimer m_clock;
    CreditsPace m_pace;
    QBasicTimer m_timer;  // a step every CreditsCycle::kStepMs, while the text moves on screen
    QBasicTimer m_resume; // once, when a held text moves on
    int m_dragY = 0;      // the pointer's last row while a button is down
    QPixmap m_text;       // every line, laid out once, as wide as the panel
    int m_shownTop = 0;   // where the text's top edge stands on screen
    bool m_shown = false; // whether the screen holds m_shownTop's picture
};

} // namespace content
