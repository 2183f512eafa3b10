#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

#include <vector>

class TabStrip;

// The page strip for assistive technology: a page tab list whose children
// are its tabs (PageTabAccessible), each named by the text it shows, the
// current one selected, each chosen by its press action as by a click.
class TabStripAccessible final : public QAccessibleWidget {
public:
    explicit TabStripAccessible(TabStrip* strip);
    ~TabStripAccessible() override;

    // For QAccessible::installFactory.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    TabStrip* strip() const;

    // Made when first asked for, registered with Qt, which hands them out by id.
    mutable std::vector<QAccessible::Id> m_tabs;
};
