/*
 * Tests how the site list splits memo text into lines, sorts it and turns a selected site name
 * into an address, plus the Lister's sorted mode. Splitting is checked through MemoLines. Sorting
 * goes through the Sorted helper, which compares whole memo strings in and out. Picking and
 * buildAddress cover the double-click path from a selection to an address.
 */
#include "sites/Lister.h"
#include "sites/MemoLines.h"
#include "sites/SiteAddress.h"
#include "sites/SiteList.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sites;

namespace {

// A fixed locale keeps the order independent of the machine running the test.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Each call builds a fresh SiteList, so no sorted mode or state from one call carries into the
// next.
QString Sorted(QStringView memoText, const QLocale& locale = kEnglish)
{
    SiteList list(locale);
    return list.sort(memoText);
}

} // namespace

TEST(MemoLines, SplitsAtEveryKindOfLineBreakWithoutATrailingEmptyLine)
{
    struct Case {
        const char* name;
        const char16_t* text;
        QStringList lines;
    } cases[] = {
        {"empty text has no lines", u"", {}},
        {"line without break", u"a", {"a"}},
        {"final CR LF adds no line", u"a\r\n", {"a"}},
        {"empty line before the final break", u"a\r\n\r\n", {"a", ""}},
        {"a lone break is one empty line", u"\n", {""}},
        {"CR LF, lone CR, lone LF", u"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"LF CR is two breaks", u"a\n\rb", {"a", "", "b"}},
    };
    // The case name is streamed into the failure message so a failing row can be told apart from
    // the others.
    for (const auto& c : cases)
        EXPECT_EQ(MemoLines(QString::fromUtf16(c.text)), c.lines) << c.name;
}

TEST(SiteSort, IgnoresCaseKeepsDuplicatesAndPutsEmptyLinesFirst)
{
    // B.ORG comes out before b.org although b.org appeared first in the input, so lines equal
    // except for case are ordered by their text and not by input position.
    EXPECT_EQ(Sorted(u"b.org\r\n\r\nA.org\r\nc.org\r\na.org\r\nB.ORG\r\n\r\nb.org\r\n"),
              u"\r\n\r\nA.org\r\na.org\r\nB.ORG\r\nb.org\r\nb.org\r\nc.org\r\n"_qs);
}

// Where the user's locale is C (as in many a minimal session), the order is
// by code point, but case is still ignored.
TEST(SiteSort, IgnoresCaseInTheCLocaleToo)
{
    // By plain code point 'Z' (0x5A) sorts before 'a' (0x61), so Z.org landing last shows that
    // case is folded before comparing.
    EXPECT_EQ(Sorted(u"b.org\r\nZ.org\r\nB.ORG\r\na.org\r\n", QLocale::c()),
              u"a.org\r\nB.ORG\r\nb.org\r\nZ.org\r\n"_qs);
}

TEST(SiteSort, EndsEveryLineWithCrLf)
{
    struct Case {
        const char* name;
        const char16_t* text;
        const char16_t* sorted;
    } cases[] = {
        {"LF-only lines", u"b\na\n", u"a\r\nb\r\n"},
        {"CR-only lines", u"b\ra", u"a\r\nb\r\n"},
        {"last line typed without a break", u"b\r\na", u"a\r\nb\r\n"},
        {"empty memo stays empty", u"", u""},
        {"a single empty line", u"\r\n", u"\r\n"},
    };
    // A memo with no final break still ends in CR LF, but an empty memo stays empty instead of
    // gaining a lone CR LF.
    for (const auto& c : cases)
        EXPECT_EQ(Sorted(QString::fromUtf16(c.text)), QString::fromUtf16(c.sorted)) << c.name;
}

TEST(SiteSort, KeepsLinesLongerThan4096CharactersWhole)
{
    // The line is 5001 characters, and its leading 'z' puts it after a.org; if the line were cut
    // into pieces, the result would hold more than the two expected lines.
    const QString longLine = u"z"_qs + QString(5000, u'x');
    const QString sorted = Sorted(longLine + u"\r\na.org\r\n"_qs);
    EXPECT_EQ(sorted, u"a.org\r\n"_qs + longLine + u"\r\n"_qs);
}

TEST(SiteSort, FollowsTheLocalesAlphabet)
{
    // The same three lines are sorted under two locales, so only the collation rules can account
    // for where Ärlig.se lands.
    const QString memo = u"zebra.se\r\nÄrlig.se\r\nbar.se\r\n"_qs;
    EXPECT_EQ(Sorted(memo, QLocale(QLocale::German, QLocale::Germany)),
              u"Ärlig.se\r\nbar.se\r\nzebra.se\r\n"_qs)
        << "German sorts Ä with A";
    EXPECT_EQ(Sorted(memo, QLocale(QLocale::Swedish, QLocale::Sweden)),
              u"bar.se\r\nzebra.se\r\nÄrlig.se\r\n"_qs)
        << "Swedish sorts Ä after Z";
    EXPECT_EQ(Sorted(u"zebra.fr\r\necole.fr\r\nÉclair.fr\r\napple.fr\r\n", QLocale(QLocale::French, QLocale::France)),
              u"apple.fr\r\nÉclair.fr\r\necole.fr\r\nzebra.fr\r\n"_qs)
        << "accents do not push a word behind z";
}

TEST(SiteSort, OrderDoesNotDependOnTheInputOrder)
{
    QStringList lines = {"Site.org", "site.org", "SITE.org", "", "other.net", "site.org", "Other.net"};
    // std::next_permutation starts from the ascending order and stops when it wraps, so the list
    // must be sorted first for every distinct ordering to be visited.
    std::sort(lines.begin(), lines.end());
    const QString first = Sorted(joinLinesCrLf(lines));
    do {
        // ASSERT stops at the first ordering that differs and prints that ordering joined with
        // commas.
        ASSERT_EQ(Sorted(joinLinesCrLf(lines)), first) << lines.join(u',').toStdString();
    } while (std::next_permutation(lines.begin(), lines.end()));
    EXPECT_EQ(Sorted(first), first) << "sorting a sorted list changes nothing";
}

TEST(SiteList, DoubleClickNeedsMoreThanFourCharacters)
{
    SiteList list(kEnglish);
    const QString memo = u"b.org\r\nabcd\r\n"_qs;
    // These selections are at most four characters long, while b.org has five.
    for (const char16_t* shortSelection : {u"", u"a", u"abcd", u"a.co"})
        EXPECT_FALSE(list.pick(QString::fromUtf16(shortSelection), memo)) << "selection too short";
    // The refused picks leave the lister unsorted, so a pick refuses before it sorts.
    EXPECT_FALSE(list.lister().Sorted()) << "a refused double-click sorts nothing";

    const auto pick = list.pick(u"b.org", memo);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->address, u"Http://www.b.org"_qs);
    // A successful pick also returns the memo re-sorted, and abcd moves ahead of b.org.
    EXPECT_EQ(pick->sortedText, u"abcd\r\nb.org\r\n"_qs);
    EXPECT_TRUE(list.lister().Sorted());
}

TEST(SiteList, AddressIsThePrefixAndTheSelectionAsTheyStand)
{
    EXPECT_EQ(UrlPrefix.size(), 11);
    // The space and the ampersand pass through unescaped.
    EXPECT_EQ(buildAddress(u"example.com/a b&c"), u"Http://www.example.com/a b&c"_qs);
}

// A site name that already is an address is not prefixed again.
TEST(SiteList, AddressesThatAlreadyAreAddresses)
{
    struct Row {
        const char16_t* site;
        const char16_t* address;
    };
    constexpr Row rows[] = {
        {u"https://www.python.org", u"https://www.python.org"},
        {u"HTTP://x.org", u"HTTP://x.org"},
        {u"ftp://ftp.x.org/pub", u"ftp://ftp.x.org/pub"},
        {u"git+ssh://host/repo", u"git+ssh://host/repo"},
        {u"mailto:a@b", u"mailto:a@b"},
        {u"MAILTO:a@b", u"MAILTO:a@b"},
        {u"www.kernel.org", u"Http://www.kernel.org"},
        {u"WWW.x.org", u"Http://WWW.x.org"},
        {u"example.org", u"Http://www.example.org"},
        // Not a scheme: a host with a port, a path that holds "://", a scheme
        // that does not start with a letter, and "www" without its dot.
        {u"localhost:8080/a", u"Http://www.localhost:8080/a"},
        {u"x.org/go?to=http://y.org", u"Http://www.x.org/go?to=http://y.org"},
        {u"1http://x.org", u"Http://www.1http://x.org"},
        {u"://x.org", u"Http://www.://x.org"},
        {u"wwwx.org", u"Http://www.wwwx.org"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(buildAddress(row.site), QString::fromUtf16(row.address)) << QString::fromUtf16(row.site).toStdString();
}

TEST(Lister, StaysInSortedModeOnceSwitchedOn)
{
    Lister lister(kEnglish);
    // While unsorted, Assign keeps items in the order they were given.
    lister.Assign({"b", "a"});
    EXPECT_EQ(lister.Items(), (QStringList{"b", "a"})) << "unsorted at first";
    lister.SetSorted(true);
    EXPECT_EQ(lister.Items(), (QStringList{"a", "b"})) << "switching the mode on sorts";
    lister.Clear();
    lister.Assign({"d", "C", "", "c"});
    // After Clear the sorted mode persists, so the empty string goes first and C goes before c.
    EXPECT_EQ(lister.Items(), (QStringList{"", "C", "c", "d"})) << "later items take their sorted places";
}
