/*
 * Checks that a UserLanguage built from a locale and the catalogue folder translates the help
 * text, the credits' accessible name and the command line's answers. English stays in place for
 * English, for locales without a catalogue and for the C locale. Translation lasts only as long as
 * the UserLanguage object, so each test builds one in a scope of its own. ScrollingCredits and
 * CommandLine are created after the language and read whatever it has installed.
 */
#include "content/HelpText.h"
#include "content/ScrollingCredits.h"
#include "language/UserLanguage.h"
#include "startup/CommandLine.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

class UserLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void theLocaleChoosesTheLanguageOfTheHelpText_data();
    void theLocaleChoosesTheLanguageOfTheHelpText();
    void endingTheLanguageBringsEnglishBack();
    void theCommandLineAnswersInTheLanguage_data();
    void theCommandLineAnswersInTheLanguage();
};

namespace {

// The catalogue folder is given at build time by a compile definition.
const QString kCatalogues = QStringLiteral(DOCKRUNNER_TRANSLATIONS_BUILD_DIR);
// Index in the help lines of the first prose line, the one that differs between languages.
constexpr int kFirstProseLine = 9; // "Dockrunner is a Program to tidy up your Desktop."

} // namespace

void UserLanguageTest::theLocaleChoosesTheLanguageOfTheHelpText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("firstProse");
    const QString german = QStringLiteral("Dockrunner räumt Ihren Desktop auf.");
    const QString english = QStringLiteral("Dockrunner is a Program to tidy up your Desktop.");
    QTest::newRow("German") << "de_DE" << true << german;
    // An Austrian locale is expected to get the same German text as de_DE.
    QTest::newRow("Austrian German: the language's catalogue") << "de_AT" << true << german;
    QTest::newRow("English: the texts as written") << "en_US" << false << english;
    // A locale with no catalogue reports no translation and keeps the English text.
    QTest::newRow("a language without a catalogue: English") << "sw_KE" << false << english;
    QTest::newRow("the C locale: English") << "C" << false << english;
}

void UserLanguageTest::theLocaleChoosesTheLanguageOfTheHelpText()
{
    QFETCH(QString, locale);
    QFETCH(bool, translated);
    QFETCH(QString, firstProse);
    const UserLanguage language(QLocale(locale), kCatalogues);
    QCOMPARE(language.isTranslated(), translated);
    const content::ScrollingCredits credits;
    // Translation never changes the number of lines, so fixed indices stay valid.
    QCOMPARE(credits.lines().size(), qsizetype(content::HelpLines.size()));
    QCOMPARE(credits.lines().at(kFirstProseLine), firstProse);
    // Names, the version and the addresses stay as they are.
    QCOMPARE(credits.lines().at(0), QStringLiteral("Dockrunner"));
    QCOMPARE(credits.lines().at(55), QStringLiteral("Http://www.example.org/dockrunner"));
    // The accessible name follows the same language as the lines.
    QCOMPARE(credits.accessibleName(), translated ? QStringLiteral("Hilfetext") : QStringLiteral("Help text"));
}

void UserLanguageTest::endingTheLanguageBringsEnglishBack()
{
    {
        const UserLanguage german(QLocale(QStringLiteral("de_DE")), kCatalogues);
        QVERIFY(german.isTranslated());
        // Translated under the "HelpText" context while the German language is alive.
        QCOMPARE(
            QCoreApplication::translate("HelpText", "Windows stuff."), QStringLiteral("eingestellte Windows-Helfer."));
    }
    // With the language destroyed, the same lookup returns the source text.
    QCOMPARE(QCoreApplication::translate("HelpText", "Windows stuff."), QStringLiteral("Windows stuff."));
}

void UserLanguageTest::theCommandLineAnswersInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("mistake");
    // Each row gives the first line of the help output and the full error text, ending in a
    // newline, for one locale.
    QTest::newRow("German, with Qt's own words") << "de_DE" << "Aufruf: dockrunner [Optionen]"
        << "dockrunner: --data-dir und --data-dir-xdg schließen einander aus. Siehe 'dockrunner --help'.\n";
    QTest::newRow("a language without a catalogue: English") << "sw_KE" << "Usage: dockrunner [options]"
        << "dockrunner: --data-dir and --data-dir-xdg cannot be used together. Try 'dockrunner --help'.\n";
}

// The help's first line names the program as installed, whatever the test
// program is called and whichever language words the line.
void UserLanguageTest::theCommandLineAnswersInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, usage);
    QFETCH(QString, mistake);
    const UserLanguage language(QLocale(locale), kCatalogues);
    // The program is given with leading folders, yet the expected usage line shows only
    // "dockrunner".
    const CommandLine help = CommandLine::parse({QStringLiteral("./a/b/dockrunner"), QStringLiteral("--help")});
    QCOMPARE(help.output().section(u'\n', 0, 0), usage);
    // Giving both data-dir options at once is a mistake the parser reports.
    const CommandLine both = CommandLine::parse(
        {QStringLiteral("dockrunner"), QStringLiteral("--data-dir"), QStringLiteral("x"), QStringLiteral("--data-dir-xdg")});
    QCOMPARE(both.error(), mistake);
    // This mistake exits with code 2.
    QCOMPARE(both.exitCode(), 2);
}

QTEST_MAIN(UserLanguageTest)
#include "UserLanguageTest.moc"
