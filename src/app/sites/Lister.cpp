#include "Lister.h"

namespace sites {

Lister::Lister(const QLocale& locale)
    : m_order(locale)
{
}

void Lister::Clear()
{
    m_items.clear();
}

void Lister::Assign(QStringList items)
{
    // Placing each item at its sorted place one by one gives the same list as
    // sorting the batch, since the order is total; the batch is far cheaper.
    m_items = m_sorted ? m_order.sorted(items) : std::move(items);
}

void Lister::SetSorted(bool on)
{
    if (on && !m_sorted)
        m_items = m_order.sorted(m_items);
    m_sorted = on;
}

} // namespace sites
