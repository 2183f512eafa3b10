#pragma once

#include "Page.h"

#include <QWidget>

#include <array>

class QStackedWidget;
class TabStrip;

// The page area: a strip of tabs over a stack of pages, a tab and a page for
// every `Page`, captioned from the window's layout. Pages are found and made
// active by their identity, so that a caption can change without a page
// going missing.
class TabbedNotebook : public QWidget {
    Q_OBJECT

public:
    TabbedNotebook(int tabsPerRow, int tabRowHeight, int pageMargin, QWidget* parent = nullptr);

    Page activePage() const;
    void setActivePage(Page page);
    QWidget* page(Page page) const { return m_pages[static_cast<std::size_t>(pageIndex(page))]; }
    TabStrip* tabs() const { return m_tabs; }

signals:
    // A click on a tab or a page step by the keyboard, on the page then active.
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TabStrip* m_tabs;
    QStackedWidget* m_stack;
    std::array<QWidget*, kPageCount> m_pages{};
    int m_pageMargin;
};
