#pragma once

#include <QPlainTextEdit>

class QKeyEvent;
class QMouseEvent;

namespace sites {

class MemoMirror;

// The site list's editor. A double-click selects the word under the mouse by
// white space alone (QPlainTextEdit's own choice stops at dots, which would cut
// "example.com" in two) and then reports the double-click, so that whoever
// listens sees the whole site name as the selection. Enter does the same
// with the word the cursor stands in, and reports a double-click too, so that
// a site is picked alike from the keyboard. Tab and Shift+Tab move the focus
// on: the list never takes a tab character.
class SiteMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit SiteMemo(QWidget* parent = nullptr);

    // The list as it stands, lines separated by LF. Unlike toPlainText(),
    // every character comes back as setPlainText() took it (a no-break space
    // stays one), apart from the line breaks: CR LF, CR and LF all become LF.
    QString siteText() const;
    // The same in two steps: the document's text as it holds it (a shared
    // copy, free to take however long the list), then the site text made of
    // it, which may run on any thread.
    QString rawText() const;
    static QString siteTextOf(QString rawText);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Selects the word at the document position `caret` and reports the pick.
    void pickWordAt(qsizetype caret);

    MemoMirror* m_mirror;
};

} // namespace sites
