#pragma once

#include <QStringList>
#include <QWidget>

// Tabs in rows of a fixed count, as the page area's notebook shows them
// (QTabBar has a single row only). Every click on a tab, also on the active
// one, and every page step by the arrow keys is reported as `clicked`, after
// the tab has become current.
class TabStrip : public QWidget {
    Q_OBJECT

public:
    TabStrip(const QStringList& captions, int perRow, int rowHeight, QWidget* parent = nullptr);

    int count() const { return static_cast<int>(m_captions.size()); }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    QString caption(int index) const { return m_captions.value(index); }
    QRect tabRect(int index) const;
    QSize sizeHint() const override;

signals:
    void currentChanged(int index);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int tabAt(QPoint point) const;
    int rows() const;

    QStringList m_captions;
    int m_perRow;
    int m_rowHeight;
    int m_current = 0;
};
