#pragma once

#include <QObject>

class QPlainTextEdit;

// Addresses or text dropped on the site list become site lines of their own,
// added at its end as they stand, wherever in the list they were dropped.
class SiteDropTarget final : public QObject {
    Q_OBJECT

public:
    explicit SiteDropTarget(QPlainTextEdit* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addLines(const QStringList& lines);

    QPlainTextEdit* m_list;
};
