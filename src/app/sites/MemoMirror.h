#pragma once

#include <QObject>
#include <QString>

class QTextDocument;

namespace sites {

// A text document's raw text (U+2029 between its lines), kept as a string
// that follows each change of the document. Asking the document for it
// copies the whole text, some 60 ms for a 10 MB site list: too long for the
// UI thread at every save as you go. The mirror's string is shared instead,
// and a change costs the length of the text after it at most.
class MemoMirror final : public QObject {
    Q_OBJECT

public:
    explicit MemoMirror(QTextDocument* document);

    // A shared copy: free to take, and to hand to another thread.
    QString text() const { return m_text; }

private:
    void follow(int position, int removed, int added);

    QTextDocument* m_document;
    QString m_text;
};

} // namespace sites
