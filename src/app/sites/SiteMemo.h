#pragma once

#include <QPlainTextEdit>

class QMouseEvent;

namespace sites {

// The site list's editor. A double-click selects the word under the mouse by
// white space alone (QPlainTextEdit's own choice stops at dots, which would cut
// "example.com" in two) and then reports the double-click, so that whoever
// listens sees the whole site name as the selection.
class SiteMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit SiteMemo(QWidget* parent = nullptr);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace sites
