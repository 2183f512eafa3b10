#include "SiteOrder.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>
#include <vector>

namespace sites {

SiteOrder::SiteOrder(const QLocale& locale)
    : m_collator(locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(false);
    m_collator.setIgnorePunctuation(false);
}

QStringList SiteOrder::sorted(const QStringList& lines) const
{
    // One sort key per line, and the sort moves only indices: comparing two
    // keys is a byte comparison, which keeps 100,000 lines well under a second.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<size_t>(lines.size()));
    // In the C locale a sort key is the text's code points, case and all,
    // whatever the collator's case setting: fold the case first there.
    const bool foldCase = m_collator.locale().language() == QLocale::C;
    for (const QString& line : lines)
        keys.push_back(m_collator.sortKey(foldCase ? line.toCaseFolded() : line));
    std::vector<qsizetype> order(static_cast<size_t>(lines.size()));
    std::iota(order.begin(), order.end(), qsizetype{0});
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const QString& lineA = lines[a];
        const QString& lineB = lines[b];
        // Empty lines lead whatever the collator makes of ignorable characters.
        if (lineA.isEmpty() != lineB.isEmpty())
            return lineA.isEmpty();
        if (const int c = keys[static_cast<size_t>(a)].compare(keys[static_cast<size_t>(b)]); c != 0)
            return c < 0;
        return QString::compare(lineA, lineB, Qt::CaseSensitive) < 0;
    });
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const qsizetype i : order)
        sorted.append(lines[i]);
    return sorted;
}

} // namespace sites
