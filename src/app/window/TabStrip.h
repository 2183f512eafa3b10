#pragma once

#include "TabLabel.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QKeyEvent;

// Tabs in rows of a fixed count, as the page area's notebook shows them
// (QTabBar has a single row only). Every click on a tab, also on the active
// one, and every page step by the arrow keys is reported as `clicked`, after
// the tab has become current.
// The keys that choose a page wherever the focus is in the window (Ctrl+Page
// Up and Ctrl+Page Down, Alt and a tab's letter) come through pageKey. For
// assistive technology the strip is a page tab list (TabStripAccessible).
class TabStrip : public QWidget {
    Q_OBJECT

public:
    // `labels` as TabLabel reads them: "Close &up".
    TabStrip(const QStringList& labels, int perRow, int rowHeight, QWidget* parent = nullptr);

    int count() const { return static_cast<int>(m_labels.size()); }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    // Makes the tab current and reports the click, as a click on it does.
    void activate(int index);
    // A page key: the page it chooses made current, the click reported and
    // the focus on the strip, so that Tab leads into the page. False for any
    // other key.
    bool pageKey(const QKeyEvent& event);
    // The text a tab shows.
    QString caption(int index) const { return m_labels.value(index).shown; }
    QChar mnemonic(int index) const { return m_labels.value(index).key; }
    QRect tabRect(int index) const;
    QSize sizeHint() const override;

signals:
    void currentChanged(int index);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int tabAt(QPoint point) const;
    int rows() const;
    int mnemonicTab(int key) const;
    // Tells assistive technology which tab is current, and focused with the strip.
    void announceCurrent();

    QList<TabLabel> m_labels;
    int m_perRow;
    int m_rowHeight;
    int m_current = 0;
};
