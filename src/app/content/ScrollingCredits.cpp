#include "ScrollingCredits.h"

#include "HelpText.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTimerEvent>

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

} // namespace

ScrollingCredits::ScrollingCredits(QWidget* parent)
    : QWidget(parent)
    , m_font(CreditsFont())
{
    m_clock.start();
    // Every pixel is painted, so Qt need not clear the ground first.
    setAttribute(Qt::WA_OpaquePaintEvent);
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

void ScrollingCredits::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setFont(m_font);
    painter.setPen(Qt::black);

    const int pitch = linePitch();
    const int clipTop = event->rect().top();
    const int clipBottom = event->rect().bottom();
    int y = cycle().topAt(m_clock.elapsed());
    for (const std::string_view line : HelpLines) {
        if (y > clipBottom)
            break;
        if (y + pitch > clipTop) {
            const QString text = QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
            painter.drawText(QRect(0, y, width(), pitch), Qt::AlignHCenter | Qt::AlignTop, text);
        }
        y += pitch;
    }

    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ScrollingCredits::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_timer.start(static_cast<int>(CreditsCycle::kStepMs), this);
}

void ScrollingCredits::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

void ScrollingCredits::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    update();
}

} // namespace content
