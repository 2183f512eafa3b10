/*
 * Pairs a TabStrip with a stack of empty pages, one per row of kPageCaptions, and keeps them in
 * step: a tab becoming current shows the page at the same stack index, and the strip's clicked is
 * passed straight on. page() hands out each page's widget by its Page identity for others to fill.
 */
#include "TabbedNotebook.h"

#include "TabStrip.h"
#include "WindowLayout.h"

#include <QCoreApplication>
#include <QStackedWidget>

namespace {

QStringList pageLabels()
{
    QStringList labels;
    for (const WindowLayout::PageCaption& row : WindowLayout::kPageCaptions)
        labels << QCoreApplication::translate("Page", row.label);
    return labels;
}

} // namespace

TabbedNotebook::TabbedNotebook(int tabsPerRow, int tabRowHeight, int pageMargin, QWidget* parent)
    : QWidget(parent)
    , m_tabs(new TabStrip(pageLabels(), tabsPerRow, tabRowHeight, this))
    , m_stack(new QStackedWidget(this))
    , m_pageMargin(pageMargin)
{
    for (const WindowLayout::PageCaption& row : WindowLayout::kPageCaptions) {
        auto* page = new QWidget(m_stack);
        page->setObjectName(QString::fromLatin1(row.caption));
        m_stack->addWidget(page);
        // Stack order and m_pages both follow kPageCaptions, whose order WindowLayout checks
        // against pageIndex, so tab index, stack index and page index are the same.
        m_pages[static_cast<std::size_t>(pageIndex(row.page))] = page;
    }
    connect(m_tabs, &TabStrip::currentChanged, m_stack, &QStackedWidget::setCurrentIndex);
    connect(m_tabs, &TabStrip::clicked, this, &TabbedNotebook::clicked);
}

Page TabbedNotebook::activePage() const
{
    const int index = m_tabs->currentIndex();
    Q_ASSERT(index >= 0 && index < kPageCount);
    return static_cast<Page>(index);
}

void TabbedNotebook::setActivePage(Page page)
{
    m_tabs->setCurrentIndex(pageIndex(page));
}

void TabbedNotebook::resizeEvent(QResizeEvent*)
{
    // The strip takes its hinted height, 2 rows of 19 = 38 pixels for 6 tabs at 3 per row; the
    // pages sit below it, inset by the margin left and right only.
    const int stripHeight = m_tabs->sizeHint().height();
    m_tabs->setGeometry(0, 0, width(), stripHeight);
    m_stack->setGeometry(m_pageMargin, stripHeight, width() - 2 * m_pageMargin, height() - stripHeight);
}
