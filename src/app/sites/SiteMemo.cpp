#include "SiteMemo.h"

#include "MemoMirror.h"
#include "WordAt.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>

namespace sites {

SiteMemo::SiteMemo(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_mirror(new MemoMirror(document()))
{
    // One line of the site file is one line on screen.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
}

QString SiteMemo::siteText() const
{
    return siteTextOf(rawText());
}

QString SiteMemo::rawText() const
{
    return m_mirror->text();
}

QString SiteMemo::siteTextOf(QString rawText)
{
    rawText.replace(QChar::ParagraphSeparator, u'\n');
    return rawText;
}

void SiteMemo::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QPlainTextEdit::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    pickWordAt(cursorForPosition(event->position().toPoint()).position());
}

void SiteMemo::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    pickWordAt(textCursor().position());
}

void SiteMemo::pickWordAt(qsizetype caret)
{
    // The raw text counts a line break as one character (U+2029, white space
    // like any other), as document positions do, so the span found in it is a
    // span of the document; and it is the mirror's shared copy, where
    // toPlainText() would copy a long list at every pick.
    const TextSpan word = wordAt(rawText(), caret);
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(word.start));
    cursor.setPosition(static_cast<int>(word.end()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    emit doubleClicked();
}

} // namespace sites
