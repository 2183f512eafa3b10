#pragma once

#include "SiteOrder.h"

#include <QLocale>
#include <QStringList>

namespace sites {

// The hidden list that sorts the site list, with a list box's sorted mode:
// unsorted at first; switching the mode on sorts what it holds, and while the
// mode is on every item it is given takes its sorted place.
class Lister {
public:
    explicit Lister(const QLocale& locale = QLocale());

    void Clear();
    void Assign(QStringList items);
    void SetSorted(bool on);

    bool Sorted() const { return m_sorted; }
    const QStringList& Items() const { return m_items; }

private:
    SiteOrder m_order;
    QStringList m_items;
    bool m_sorted = false;
};

} // namespace sites
