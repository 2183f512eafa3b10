#pragma once

#include <QWidget>

class QStackedWidget;
class TabStrip;

// The page area: a strip of tabs over a stack of pages, one page per caption.
// Pages are found and made active by their caption.
class TabbedNotebook : public QWidget {
    Q_OBJECT

public:
    TabbedNotebook(const QStringList& captions, int tabsPerRow, int tabRowHeight, int pageMargin,
                   QWidget* parent = nullptr);

    QString activePage() const;
    void setActivePage(const QString& caption);
    QWidget* page(const QString& caption) const;
    TabStrip* tabs() const { return m_tabs; }

signals:
    // A click on a tab or a page step by the keyboard, on the page then active.
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TabStrip* m_tabs;
    QStackedWidget* m_pages;
    int m_pageMargin;
};
