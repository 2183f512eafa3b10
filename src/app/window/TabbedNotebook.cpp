#include "TabbedNotebook.h"

#include "TabStrip.h"

#include <QStackedWidget>

TabbedNotebook::TabbedNotebook(const QStringList& captions, int tabsPerRow, int tabRowHeight, int pageMargin,
                               QWidget* parent)
    : QWidget(parent)
    , m_tabs(new TabStrip(captions, tabsPerRow, tabRowHeight, this))
    , m_pages(new QStackedWidget(this))
    , m_pageMargin(pageMargin)
{
    for (const QString& caption : captions) {
        auto* page = new QWidget(m_pages);
        page->setObjectName(caption);
        m_pages->addWidget(page);
    }
    connect(m_tabs, &TabStrip::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    connect(m_tabs, &TabStrip::clicked, this, &TabbedNotebook::clicked);
}

QString TabbedNotebook::activePage() const
{
    return m_tabs->caption(m_tabs->currentIndex());
}

void TabbedNotebook::setActivePage(const QString& caption)
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->caption(i) == caption)
            m_tabs->setCurrentIndex(i);
    }
}

QWidget* TabbedNotebook::page(const QString& caption) const
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->caption(i) == caption)
            return m_pages->widget(i);
    }
    return nullptr;
}

void TabbedNotebook::resizeEvent(QResizeEvent*)
{
    const int stripHeight = m_tabs->sizeHint().height();
    m_tabs->setGeometry(0, 0, width(), stripHeight);
    m_pages->setGeometry(m_pageMargin, stripHeight, width() - 2 * m_pageMargin, height() - stripHeight);
}
