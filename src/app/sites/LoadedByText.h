#pragma once

#include <QHash>
#include <QList>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace sites {

// A hash of a text's UTF-16 code units: the same for a QString and for the
// ASCII bytes of the same text, so that loaded lines need not be decoded.
template <typename Char>
size_t textHash(const Char* chars, qsizetype size)
{
    uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (qsizetype i = 0; i < size; ++i) {
        hash ^= static_cast<char16_t>(static_cast<std::make_unsigned_t<Char>>(chars[i]));
        hash *= 1099511628211ull;
    }
    return static_cast<size_t>(hash);
}

// The loaded lines not yet taken, ordered by the hash of their text and then
// in file order: a sorted list instead of a hash table of lists, so that a
// long site list needs one small entry a line. Each run of one hash is read
// from where its taken lines end, so that many equal lines cost no rescans.
class LoadedByText {
public:
    LoadedByText() = default;

    template <typename HashOf>
    LoadedByText(const QList<bool>& taken, HashOf hashOf)
    {
        for (qsizetype line = 0; line < taken.size(); ++line) {
            if (!taken[line])
                m_byHash.append({hashOf(line), line});
        }
        std::sort(m_byHash.begin(), m_byHash.end());
    }

    // The first loaded line of the hash that `same` accepts and that is not
    // yet taken, now taken; -1 for none.
    template <typename Same>
    qsizetype take(size_t hash, QList<bool>& taken, Same same)
    {
        const auto run = std::lower_bound(m_byHash.cbegin(), m_byHash.cend(), Entry{hash, -1});
        if (run == m_byHash.cend() || run->first != hash)
            return -1;
        const qsizetype first = run - m_byHash.cbegin();
        auto start = m_runStart.find(first);
        if (start == m_runStart.end())
            start = m_runStart.insert(first, first);
        qsizetype& from = start.value();
        while (from < m_byHash.size() && m_byHash[from].first == hash && taken[m_byHash[from].second])
            ++from;
        for (qsizetype k = from; k < m_byHash.size() && m_byHash[k].first == hash; ++k) {
            const qsizetype line = m_byHash[k].second;
            if (!taken[line] && same(line)) {
                taken[line] = true;
                return line;
            }
        }
        return -1;
    }

private:
    using Entry = std::pair<size_t, qsizetype>;
    QList<Entry> m_byHash;
    QHash<qsizetype, qsizetype> m_runStart;
};

} // namespace sites
