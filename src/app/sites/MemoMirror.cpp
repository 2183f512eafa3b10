#include "MemoMirror.h"

#include <QTextCursor>
#include <QTextDocument>

namespace sites {

MemoMirror::MemoMirror(QTextDocument* document)
    : QObject(document)
    , m_document(document)
    , m_text(document->toRawText())
{
    connect(document, &QTextDocument::contentsChange, this, &MemoMirror::follow);
}

void MemoMirror::follow(int position, int removed, int added)
{
    // The document's own text less the paragraph end it always holds last.
    const qsizetype length = m_document->characterCount() - 1;
    // A change of the whole document may be reported with that last
    // paragraph end counted in: the mirror then takes the text anew.
    if (position + removed > m_text.size() || position + added > length) {
        m_text = m_document->toRawText();
        return;
    }
    QTextCursor cursor(m_document);
    cursor.setPosition(position);
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    m_text.replace(position, removed, cursor.selectedText());
    if (m_text.size() != length)
        m_text = m_document->toRawText();
}

} // namespace sites
