#include "SiteOrder.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <vector>

namespace sites {

namespace {

struct Keyed {
    QCollatorSortKey key;
    QString line;
};

// Empty lines lead whatever the collator thinks of characters it ignores.
int CompareKeyed(const Keyed& a, const Keyed& b)
{
    if (a.line.isEmpty() != b.line.isEmpty())
        return a.line.isEmpty() ? -1 : 1;
    if (const int c = a.key.compare(b.key); c != 0)
        return c;
    return QString::compare(a.line, b.line, Qt::CaseSensitive);
}

} // namespace

SiteOrder::SiteOrder(const QLocale& locale)
    : m_collator(locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(false);
    m_collator.setIgnorePunctuation(false);
}

QStringList SiteOrder::Sorted(QStringList lines) const
{
    // One sort key per line: comparing keys is a byte comparison, which keeps
    // a list of 100,000 lines well under a second.
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<size_t>(lines.size()));
    for (QString& line : lines)
        keyed.push_back({m_collator.sortKey(line), std::move(line)});
    std::sort(keyed.begin(), keyed.end(),
              [](const Keyed& a, const Keyed& b) { return CompareKeyed(a, b) < 0; });
    QStringList sorted;
    sorted.reserve(lines.size());
    for (Keyed& k : keyed)
        sorted.append(std::move(k.line));
    return sorted;
}

} // namespace sites
