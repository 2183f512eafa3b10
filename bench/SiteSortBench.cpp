/*
 * Times sorting a made-up site list of a thousand and of a hundred thousand lines. SiteListText
 * builds the same text on every run from a fixed seed, and BM_SortSiteList hands it to
 * SiteList::sort over and over. It reports the time per sort and the lines sorted per second.
 */
#include "sites/SiteList.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// A site list of `count` lines, made deterministically: mixed-case names of
// varied length, some empty lines and duplicates, as a user's list would hold.
QString SiteListText(int count)
{
    static const char16_t* const kEndings[] = {u".com", u".org", u".net", u".co.uk", u".de/news"};
    QString text;
    uint32_t state = 12345;
    for (int i = 0; i < count; ++i) {
        // One step of a linear congruential generator; unsigned arithmetic wraps modulo 2^32, so
        // the sequence is the same on every platform.
        state = state * 1664525u + 1013904223u;
        // About one line in fifty is left empty.
        if (state % 50 == 0) {
            text += u"\r\n"_qs;
            continue;
        }
        QString name;
        // Names run from 4 to 17 letters: 4 plus a remainder of 0 to 13.
        const int length = 4 + static_cast<int>((state >> 8) % 14);
        for (int k = 0; k < length; ++k) {
            state = state * 1664525u + 1013904223u;
            // About one letter in five is upper case.
            const char16_t base = (state >> 20) % 5 == 0 ? u'A' : u'a';
            name += QChar(static_cast<char16_t>(base + (state >> 24) % 26));
        }
        text += name + QString::fromUtf16(kEndings[(state >> 4) % 5]) + u"\r\n"_qs;
    }
    return text;
}

void BM_SortSiteList(benchmark::State& state)
{
    const QString memo = SiteListText(static_cast<int>(state.range(0)));
    // A fixed locale rather than the system's, so every run sorts under the same one.
    sites::SiteList list(QLocale(QLocale::English, QLocale::UnitedStates));
    for (auto _ : state)
        benchmark::DoNotOptimize(list.sort(memo));
    // Counts lines, so the report gives lines sorted per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortSiteList)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
