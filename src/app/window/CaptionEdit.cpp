/*
 * Keeps the length limit at the larger of the typing limit and the text's length. The limit is
 * raised before code sets text and lowered after each user edit.
 */
#include "CaptionEdit.h"

#include <algorithm>

CaptionEdit::CaptionEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(kTypingLimit);
    connect(this, &QLineEdit::textEdited, this, &CaptionEdit::lowerLimitToText);
}

void CaptionEdit::setCaption(const QString& text)
{
    setMaxLength(std::max<int>(kTypingLimit, text.size()));
    setText(text);
}

void CaptionEdit::lowerLimitToText()
{
    const int limit = std::max<int>(kTypingLimit, text().size());
    // The limit is only ever lowered here. Example: cutting a 20-character caption to 19 lowers
    // the limit from 20 to 19.
    if (limit >= maxLength())
        return;
    // Changing the limit re-sets the text, which moves the cursor to the end.
    const int cursor = cursorPosition();
    setMaxLength(limit);
    setCursorPosition(cursor);
}

void CaptionEdit::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    emit keyReleased();
}
