/*
 * Turns a selection into an address and the memo's text into a sorted list, with CR LF after each
 * line.
 */
#include "SiteList.h"

#include "MemoLines.h"
#include "SiteAddress.h"

namespace sites {

SiteList::SiteList(const QLocale& locale)
    : m_lister(locale)
{
}

std::optional<SitePick> SiteList::pick(QStringView selection, QStringView memoText)
{
    if (!accepts(selection))
        return std::nullopt;
    return SitePick{buildAddress(selection), sort(memoText)};
}

QString SiteList::sort(QStringView memoText)
{
    m_lister.Clear();
    // On the first call, Assign keeps the order and SetSorted sorts; after that the mode stays on
    // and Assign sorts.
    m_lister.Assign(MemoLines(memoText));
    m_lister.SetSorted(true);
    return joinLinesCrLf(m_lister.Items());
}

} // namespace sites
