/*
 * Exposes the scrolling help panel to assistive technology as one static text: the factory wraps
 * only ScrollingCredits objects, interface_cast hands out the text interface, and each text query
 * rebuilds the whole text from the widget's lines, joined by newlines, so offsets never depend on
 * the scroll.
 */
#include "CreditsAccessible.h"

#include "ScrollingCredits.h"

namespace content {

CreditsAccessible::CreditsAccessible(ScrollingCredits* credits)
    : QAccessibleWidget(credits, QAccessible::StaticText)
{
}

QAccessibleInterface* CreditsAccessible::factory(const QString&, QObject* object)
{
    // Returning nullptr leaves any other object to other factories.
    if (auto* credits = qobject_cast<ScrollingCredits*>(object))
        return new CreditsAccessible(credits);
    return nullptr;
}

void* CreditsAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString CreditsAccessible::wholeText() const
{
    return static_cast<const ScrollingCredits*>(widget())->lines().join(QLatin1Char('\n'));
}

QString CreditsAccessible::text(int startOffset, int endOffset) const
{
    const QString whole = wholeText();
    const int start = qBound(0, startOffset, int(whole.size()));
    // A negative end reads to the end of the text; otherwise the end stays between start and size,
    // so text(5, 2) on 10 characters gives an empty string.
    const int end = endOffset < 0 ? int(whole.size()) : qBound(start, endOffset, int(whole.size()));
    return whole.mid(start, end - start);
}

int CreditsAccessible::characterCount() const
{
    return int(wholeText().size());
}

void CreditsAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QRect CreditsAccessible::characterRect(int) const
{
    // The text moves on its own: no character keeps a place on screen.
    return {};
}

int CreditsAccessible::offsetAtPoint(const QPoint&) const
{
    // No point maps to a character, because characters have no rectangles.
    return -1;
}

QString CreditsAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One run of plain text, without attributes of its own.
    *startOffset = 0;
    *endOffset = characterCount();
    Q_UNUSED(offset);
    return {};
}

} // namespace content
