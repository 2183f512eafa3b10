#include "ScrollingCredits.h"

#include "CreditsAccessible.h"
#include "HelpText.h"

#include <QAccessible>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTimerEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace content {

namespace {

QFont CreditsFont()
{
    QFont font(QStringLiteral("Arial Black"));
    font.setPixelSize(19);
    // Arial Black's own weight: where the family is missing, the stand-in
    // is then its heaviest face instead of a book weight.
    font.setWeight(QFont::Black);
    return font;
}

QStringList TranslatedLines()
{
    QStringList lines;
    for (const std::string_view line : HelpLines)
        lines << (line.empty() ? QString() : QCoreApplication::translate("HelpText", line.data()));
    return lines;
}

// A wheel's notch, as most desktops scroll a text: three lines.
constexpr int kLinesPerNotch = 3;
constexpr int kNotch = 120;

} // namespace

ScrollingCredits::ScrollingCredits(QWidget* parent)
    : QWidget(parent)
    , m_font(CreditsFont())
    , m_lines(TranslatedLines())
{
    m_clock.start();
    // Every pixel is painted, so Qt need not clear the ground first; and an
    // opaque widget's pixels can be moved on screen instead of drawn again.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab reaches the text, whose keys then scroll it; the pointer holds it
    // where it passes over.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Before the name, whose change makes Qt build the panel's interface.
    static const bool readable = [] {
        QAccessible::installFactory(CreditsAccessible::factory);
        return true;
    }();
    Q_UNUSED(readable);
    setAccessibleName(tr("Help text"));
}

qint64 ScrollingCredits::elapsedMs() const
{
    return m_clock.elapsed();
}

int ScrollingCredits::linePitch() const
{
    // The height of "A" as a text measures it: the font's full cell, not
    // the letter's ink, so that lines never touch.
    return QFontMetrics(m_font).height();
}

CreditsCycle ScrollingCredits::cycle() const
{
    return {height(), linePitch() * static_cast<int>(HelpLines.size())};
}

int ScrollingCredits::textTop() const
{
    return cycle().topAfter(m_pace.stepsAt(elapsedMs()));
}

QRect ScrollingCredits::textArea() const
{
    // Inside the border, which stays where it is.
    return rect().adjusted(1, 1, -1, -1);
}

const QPixmap& ScrollingCredits::textPicture()
{
    const int pitch = linePitch();
    const QSize size(width(), pitch * static_cast<int>(HelpLines.size()));
    const qreal ratio = devicePixelRatioF();
    if (!m_text.isNull() && m_text.deviceIndependentSize().toSize() == size && m_text.devicePixelRatio() == ratio)
        return m_text;
    m_text = QPixmap(size * ratio);
    m_text.setDevicePixelRatio(ratio);
    m_text.fill(Qt::white);
    QPainter painter(&m_text);
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    int y = 0;
    for (const QString& text : m_lines) {
        painter.drawText(QRect(0, y, size.width(), pitch), Qt::AlignHCenter | Qt::AlignTop, text);
        y += pitch;
    }
    return m_text;
}

QRectF ScrollingCredits::devicePart(const QPixmap& picture, const QRect& logical)
{
    // A picture's source rectangle counts its own pixels, which are device
    // pixels: the logical rectangle times the ratio it was made at.
    const qreal ratio = picture.devicePixelRatio();
    return {logical.x() * ratio, logical.y() * ratio, logical.width() * ratio, logical.height() * ratio};
}

void ScrollingCredits::paintEvent(QPaintEvent* event)
{
    const QPixmap& text = textPicture();
    // Rows uncovered by a move belong to the picture already on screen.
    if (!m_shown) {
        m_shownTop = textTop();
        m_shown = true;
    }

    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, Qt::white);
    const QRect textRect(QPoint(0, m_shownTop), text.deviceIndependentSize().toSize());
    const QRect drawn = dirty & textRect & textArea();
    if (!drawn.isEmpty())
        painter.drawPixmap(QRectF(drawn), text, devicePart(text, drawn.translated(0, -m_shownTop)));

    if (!textArea().contains(dirty))
        drawBorder(painter);
}

void ScrollingCredits::drawBorder(QPainter& painter) const
{
    // The outermost logical pixel all round, filled: a one-pixel pen would
    // straddle the pixel's edge at a device pixel ratio above one, half of
    // it inside the text area, where a scroll would carry it along.
    const int w = width(), h = height();
    for (const QRect& edge : {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
        painter.fillRect(edge, Qt::black);
}

void ScrollingCredits::resizeEvent(QResizeEvent* event)
{
    m_shown = false;
    QWidget::resizeEvent(event);
}

void ScrollingCredits::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    startTimers();
}

void ScrollingCredits::startTimers()
{
    if (const qint64 held = m_pace.heldForMs(elapsedMs()); held > 0)
        m_resume.start(static_cast<int>(held), this);
    else
        m_timer.start(static_cast<int>(CreditsCycle::kStepMs), this);
}

void ScrollingCredits::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    m_resume.stop();
    // What was on screen is gone; the next paint draws everything.
    m_shown = false;
    QWidget::hideEvent(event);
}

void ScrollingCredits::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_resume.timerId()) {
        m_resume.stop();
        startTimers();
        return;
    }
    if (event->timerId() != m_timer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    step();
}

void ScrollingCredits::readerMoves(int64_t steps)
{
    m_pace.move(elapsedMs(), steps);
    afterReaderAction();
}

void ScrollingCredits::readerMovesTo(int64_t steps)
{
    m_pace.moveTo(elapsedMs(), steps);
    afterReaderAction();
}

void ScrollingCredits::afterReaderAction()
{
    m_timer.stop();
    if (isVisible())
        m_resume.start(static_cast<int>(m_pace.heldForMs(elapsedMs())), this);
    step();
}

void ScrollingCredits::wheelEvent(QWheelEvent* event)
{
    // Turning the wheel towards the reader reads on: the text rises.
    const QPoint pixels = event->pixelDelta();
    const int steps = !pixels.isNull() ? -pixels.y() : -event->angleDelta().y() * kLinesPerNotch * linePitch() / kNotch;
    readerMoves(steps);
    event->accept();
}

void ScrollingCredits::keyPressEvent(QKeyEvent* event)
{
    const int page = std::max(linePitch(), textArea().height() - linePitch());
    switch (event->key()) {
    case Qt::Key_Down:
        readerMoves(linePitch());
        break;
    case Qt::Key_Up:
        readerMoves(-linePitch());
        break;
    case Qt::Key_PageDown:
        readerMoves(page);
        break;
    case Qt::Key_PageUp:
        readerMoves(-page);
        break;
    case Qt::Key_Home:
        // The first line at the top of the view, inside the border.
        readerMovesTo(cycle().stepsTo(textArea().top()));
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ScrollingCredits::mousePressEvent(QMouseEvent* event)
{
    m_dragY = event->position().toPoint().y();
    readerMoves(0);
}

void ScrollingCredits::mouseMoveEvent(QMouseEvent* event)
{
    // The text follows the pointer while a button is down; a pointer moving
    // over it only holds it. A pointer that rests where the panel appears
    // has not come to read: it holds nothing.
    const int y = event->position().toPoint().y();
    readerMoves(event->buttons() != Qt::NoButton ? m_dragY - y : 0);
    m_dragY = y;
}

void ScrollingCredits::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The reader's move to the text, not the window's return to the front.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        readerMoves(0);
}

void ScrollingCredits::step()
{
    const int top = textTop();
    if (m_shown && top == m_shownTop)
        return;
    const int moved = top - m_shownTop;
    const QRect area = textArea();
    // A step of a few pixels moves the picture on screen and leaves only
    // the uncovered rows to paint; a new pass or a long pause draws anew.
    if (!m_shown || std::abs(moved) >= area.height() / 2) {
        m_shown = false;
        update();
        return;
    }
    m_shownTop = top;
    scroll(0, moved, area);
}

} // namespace content
