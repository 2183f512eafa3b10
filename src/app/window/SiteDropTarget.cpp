/*
 * Lets the site list take drags. An event filter on the edit and on its viewport accepts any drag
 * that carries at least one non-empty line. On the drop it appends those lines at the end of the
 * document as a single undo step.
 */
#include "SiteDropTarget.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

namespace {

// URLs take precedence when the data offers both. Text is split on newlines and each piece
// trimmed, so "a\n  b \n\n" gives "a" and "b" once the empty pieces are removed.
QStringList droppedLines(const QMimeData& data)
{
    QStringList lines;
    if (data.hasUrls()) {
        for (const QUrl& url : data.urls())
            // A space would split the line into two site names.
            lines << url.toString(QUrl::EncodeSpaces);
    } else {
        for (const QString& line : data.text().split(QLatin1Char('\n')))
            lines << line.trimmed();
    }
    lines.removeAll(QString());
    return lines;
}

} // namespace

SiteDropTarget::SiteDropTarget(QPlainTextEdit* list)
    : QObject(list)
    , m_list(list)
{
    // Drops reach the viewport or, where it takes none, the edit itself.
    for (QWidget* target : {static_cast<QWidget*>(m_list), m_list->viewport()}) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
}

bool SiteDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList lines = droppedLines(*drop->mimeData());
    // Returning true even for a refused drag keeps the edit's own drop handling from ever running,
    // so nothing is inserted at the drop position as text.
    if (lines.isEmpty()) {
        drop->ignore();
        return true;
    }
    // Enter and Move must be accepted as well, or no Drop event follows.
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        addLines(lines);
    return true;
}

void SiteDropTarget::addLines(const QStringList& lines)
{
    QTextCursor cursor(m_list->document());
    cursor.movePosition(QTextCursor::End);
    // One edit block, so a single undo takes back the whole drop.
    cursor.beginEditBlock();
    for (const QString& line : lines) {
        // A new block only when the current last one has text. A list ending in an empty line has
        // that line filled instead of left blank above the new ones.
        if (!cursor.block().text().isEmpty())
            cursor.insertBlock();
        cursor.insertText(line);
    }
    cursor.endEditBlock();
}
