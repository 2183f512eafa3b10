#include "TabStrip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

TabStrip::TabStrip(const QStringList& captions, int perRow, int rowHeight, QWidget* parent)
    : QWidget(parent)
    , m_captions(captions)
    , m_perRow(perRow)
    , m_rowHeight(rowHeight)
{
    setFocusPolicy(Qt::StrongFocus);
}

int TabStrip::rows() const
{
    return (count() + m_perRow - 1) / m_perRow;
}

QSize TabStrip::sizeHint() const
{
    return {m_perRow * 80, rows() * m_rowHeight};
}

void TabStrip::setCurrentIndex(int index)
{
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    update();
    emit currentChanged(index);
}

QRect TabStrip::tabRect(int index) const
{
    // The columns share the width out; the last takes what division leaves.
    const int column = index % m_perRow;
    const int left = width() * column / m_perRow;
    const int right = width() * (column + 1) / m_perRow;
    return {left, (index / m_perRow) * m_rowHeight, right - left, m_rowHeight};
}

int TabStrip::tabAt(QPoint point) const
{
    for (int i = 0; i < count(); ++i) {
        if (tabRect(i).contains(point))
            return i;
    }
    return -1;
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.rect = tabRect(i);
        option.text = m_captions[i];
        option.position = QStyleOptionTab::Middle;
        option.state &= ~QStyle::State_HasFocus;
        if (i == m_current) {
            option.state |= QStyle::State_Selected;
            if (hasFocus())
                option.state |= QStyle::State_HasFocus;
        }
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
}

void TabStrip::mousePressEvent(QMouseEvent* event)
{
    const int index = tabAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || index < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    setCurrentIndex(index);
    emit clicked();
}

void TabStrip::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    setCurrentIndex((m_current + step + count()) % count());
    emit clicked();
}
