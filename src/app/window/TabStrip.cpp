/*
 * Draws the page tabs as a grid of fixed-height rows and turns clicks, arrow keys and page keys
 * into a current tab. Each of those routes ends in activate, which runs setCurrentIndex (repaint,
 * accessibility notice, currentChanged) and then emits clicked even when the tab was already
 * current. Painting and hit-testing both take tab positions from tabRect, so they agree on where
 * each tab lies.
 */
#include "TabStrip.h"

#include "TabStripAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

TabStrip::TabStrip(const QStringList& labels, int perRow, int rowHeight, QWidget* parent)
    : QWidget(parent)
    , m_perRow(perRow)
    , m_rowHeight(rowHeight)
{
    for (const QString& label : labels)
        m_labels << TabLabel::parse(label);
    setFocusPolicy(Qt::StrongFocus);
    // The function-local static runs the lambda only once, so the factory is installed for the
    // first strip made and not again for later ones.
    static const bool listed = [] {
        QAccessible::installFactory(TabStripAccessible::factory);
        return true;
    }();
    Q_UNUSED(listed);
}

int TabStrip::rows() const
{
    // Rounds up: 6 tabs at 3 per row give 2 rows, 7 give 3.
    return (count() + m_perRow - 1) / m_perRow;
}

QSize TabStrip::sizeHint() const
{
    // 80 pixels per tab is only a width hint; tabRect shares out whatever width the strip gets.
    return {m_perRow * 80, rows() * m_rowHeight};
}

void TabStrip::setCurrentIndex(int index)
{
    // An out-of-range or already current index changes nothing and emits no currentChanged;
    // activate still reports the click.
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    update();
    announceCurrent();
    emit currentChanged(index);
}

void TabStrip::activate(int index)
{
    setCurrentIndex(index);
    emit clicked();
}

void TabStrip::announceCurrent()
{
    // No events are built while no assistive technology is listening.
    if (!QAccessible::isActive())
        return;
    QAccessible::State selected;
    selected.selected = true;
    // The current tab is reported as selected; a focus event follows only while the strip itself
    // holds the focus.
    QAccessibleStateChangeEvent change(this, selected);
    change.setChild(m_current);
    QAccessible::updateAccessibility(&change);
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(m_current);
        QAccessible::updateAccessibility(&focus);
    }
}

void TabStrip::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    announceCurrent();
}

int TabStrip::mnemonicTab(int key) const
{
    // Keys without a character (arrows, F keys) lie above the 16-bit range.
    if (key <= 0 || key > 0xffff)
        return -1;
    for (int i = 0; i < count(); ++i) {
        if (!m_labels[i].key.isNull() && m_labels[i].key == QChar(key).toUpper())
            return i;
    }
    return -1;
}

bool TabStrip::pageKey(const QKeyEvent& event)
{
    // The keypad flag is masked off, so Page Up and Page Down on the keypad count the same as the
    // main keys.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    int index = -1;
    // Wraps round: from tab 0 of 6, Ctrl+Page Up gives (0 + 6 - 1) % 6 = 5.
    if (mods == Qt::ControlModifier && event.key() == Qt::Key_PageUp)
        index = (m_current + count() - 1) % count();
    else if (mods == Qt::ControlModifier && event.key() == Qt::Key_PageDown)
        index = (m_current + 1) % count();
    else if (mods == Qt::AltModifier)
        index = mnemonicTab(event.key());
    if (index < 0)
        return false;
    // The strip takes the focus before the page changes, so Tab next leads into the chosen page.
    setFocus(Qt::ShortcutFocusReason);
    activate(index);
    return true;
}

QRect TabStrip::tabRect(int index) const
{
    // The columns share the width out; the last takes what division leaves.
    const int column = index % m_perRow;
    // Integer division spreads the remainder: a width of 520 at 3 per row gives columns 0-173,
    // 173-346 and 346-520.
    const int left = width() * column / m_perRow;
    const int right = width() * (column + 1) / m_perRow;
    // The row comes from index / m_perRow: tab 4 at 3 per row lies in row 1, at top 19 with
    // 19-pixel rows.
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
        option.text = m_labels[i].shown;
        option.position = QStyleOptionTab::Middle;
        // initFrom copies the widget's own focus state into every tab; it is cleared so only the
        // current tab can draw the focus mark.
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
    // Other buttons, or a press on no tab, go to the base class unhandled.
    if (event->button() != Qt::LeftButton || index < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    activate(index);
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
    // Adding count() keeps the operand non-negative: Left from tab 0 of 6 gives (0 - 1 + 6) % 6 =
    // 5.
    activate((m_current + step + count()) % count());
}
