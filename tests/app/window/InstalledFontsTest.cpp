/*
 * Checks InstalledFonts, which maps a family to its first installed substitute, using a list of
 * installed families it is given. The fixture registers substitutions for invented families in
 * QFont's process-wide table and removes them afterwards. It also supplies a fake family list that
 * counts its calls, so tests can check when the list is read and that answers are cached.
 */
#include "window/InstalledFonts.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Families of their own, so that no face installed here decides the answers.
const QString kMissing = QStringLiteral("Dockrunner Missing Face");
const QString kAlsoMissing = QStringLiteral("Dockrunner Other Missing Face");
const QString kInstalled = QStringLiteral("Dockrunner Installed Face");

class InstalledFontsTest : public testing::Test {
protected:
    InstalledFontsTest()
    {
        // The first substitute is not in the fake list. The second is, but spelled in lower case,
        // and the expected answer is kInstalled as the list spells it.
        QFont::insertSubstitutions(kMissing, {kAlsoMissing, kInstalled.toLower()});
        // Giving the installed family a substitute too shows that an installed family keeps its
        // own name.
        QFont::insertSubstitution(kInstalled, kAlsoMissing);
    }
    ~InstalledFontsTest() override
    {
        // The substitution table is shared by the whole process, so it is cleared before the next
        // test.
        QFont::removeSubstitutions(kMissing);
        QFont::removeSubstitutions(kInstalled);
    }

    // Each listing increments m_listed.
    InstalledFonts fonts{[this] {
        ++m_listed;
        return QStringList{QStringLiteral("DejaVu Sans"), kInstalled};
    }};
    int m_listed = 0;
};

TEST_F(InstalledFontsTest, AMissingFamilyIsAskedForByItsFirstInstalledSubstituteAsTheDatabaseSpellsIt)
{
    EXPECT_EQ(fonts.family(kMissing), kInstalled);
}

TEST_F(InstalledFontsTest, AnInstalledFamilyOrOneWithoutSubstitutesStaysItself)
{
    EXPECT_EQ(fonts.family(kInstalled), kInstalled) << "installed, with a substitute of its own";
    EXPECT_EQ(fonts.family(kAlsoMissing), kAlsoMissing) << "no substitutes: left to Qt's own search";
    // A substitute that is not installed counts as none, and the family comes back in the caller's
    // own spelling.
    QFont::insertSubstitution(kAlsoMissing, QStringLiteral("Dockrunner Nowhere"));
    EXPECT_EQ(fonts.family(QStringLiteral("dockrunner other missing face")),
              QStringLiteral("dockrunner other missing face"))
        << "no installed substitute";
    QFont::removeSubstitutions(kAlsoMissing);
}

TEST_F(InstalledFontsTest, TheListOfFamiliesIsReadOnceAndOnlyForAFamilyWithSubstitutes)
{
    EXPECT_EQ(fonts.family(QStringLiteral("Dockrunner Plain Face")), QStringLiteral("Dockrunner Plain Face"));
    // A family without substitutes never triggers the listing, and later lookups reuse the single
    // listing.
    EXPECT_EQ(m_listed, 0);
    EXPECT_EQ(fonts.family(kMissing), kInstalled);
    EXPECT_EQ(fonts.family(kInstalled), kInstalled);
    EXPECT_EQ(m_listed, 1);
}

TEST_F(InstalledFontsTest, AnAnswerIsKeptWhateverTheSubstitutionsBecome)
{
    EXPECT_EQ(fonts.family(kMissing), kInstalled);
    // The first answer is cached, so removing the substitutions afterwards does not change it.
    QFont::removeSubstitutions(kMissing);
    EXPECT_EQ(fonts.family(kMissing), kInstalled);
}

TEST_F(InstalledFontsTest, AFontTakesTheSpecsSizeUnderlineAndBlackWeight)
{
    // Per the checks, the spec's fields give the family, the pixel size, underline and Black
    // weight, in that order.
    const QFont tab = fonts.font({"Dockrunner Missing Face", 16, true, true});
    EXPECT_EQ(tab.family(), kInstalled);
    EXPECT_EQ(tab.pixelSize(), 16);
    EXPECT_TRUE(tab.underline());
    EXPECT_EQ(tab.weight(), QFont::Black);
    const QFont plain = fonts.font({"Dockrunner Plain Face", 11, false, false});
    EXPECT_FALSE(plain.underline());
    EXPECT_EQ(plain.weight(), QFont::Normal);
}

} // namespace
