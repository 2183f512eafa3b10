/*
 * Checks the expanded pages: picking a site on "Web Sites", sorting the site list and saving it to
 * the file, and the address button's colours in light and dark schemes. It also checks that hidden
 * parts are created after the first paint, how missing or blocked data files are reported and
 * saved, the Main page's shape and title, and the Help page's timer. SitesPage builds on Launcher
 * and opens the list, ready for double-click or Enter picks. The helpers read the button's text
 * colour, the painted ground behind it, and a widget's timers.
 */
#include "Launcher.h"
#include "content/GraphicLabel.h"
#include "content/HelpText.h"
#include "content/ScrollingCredits.h"
#include "dockrunnershape/ShapeWidget.h"
#include "sites/SiteMemo.h"
#include "window/ButtonGround.h"
#include "window/ReadableColor.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QHash>
#include <QListView>
#include <QStringListModel>
#include <QStyle>
#include <QTextBlock>

namespace {

// The address the button shows before any pick.
const QString kDefaultAddress = QStringLiteral("Http://www.example.org");

// A site list as a user keeps it: names with dots, slashes and hyphens, one
// of exactly four characters, a line of two short words, mixed case.
const QList<QByteArray> kSites = {"zeta.org", "news.example.org/path", "my-site.net", "abcd",
                                  "abcde",    "ab   cd",               "Alpha.com"};

// The same lines in the order a sort gives them, each ended by CR LF.
const QByteArray kSortedSites = "ab   cd\r\nabcd\r\nabcde\r\nAlpha.com\r\nmy-site.net\r\nnews.example.org/path\r\nzeta.org\r\n";

QColor topperColor(const QToolButton* topper)
{
    // The text colour the button paints with comes from its palette's ButtonText role.
    return topper->palette().color(QPalette::ButtonText);
}

// The red of a fresh pick, as readable as the scheme's button lets it be.
QColor cueRed(const QToolButton* topper)
{
    return ReadableColor::on(ButtonGround::of(*topper), Qt::red);
}

// The colour that covers most of the button: its ground as the style paints it.
QColor paintedGround(QToolButton* topper)
{
    // The grab is converted to RGB32 so equal colours compare equal. Every pixel is counted, and
    // the most frequent colour is returned.
    const QImage shot = topper->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    return QColor(std::max_element(counts.cbegin(), counts.cend()).key());
}

// A dark colour scheme as users set one up for Fusion.
QPalette darkScheme()
{
    // Only these roles are set; all the others keep QPalette's defaults.
    QPalette dark;
    const QColor ground(53, 53, 53);
    for (auto role : {QPalette::Window, QPalette::Button})
        dark.setColor(role, ground);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, ground);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        dark.setColor(role, Qt::white);
    dark.setColor(QPalette::ToolTipBase, ground);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

// The launcher expanded on its "Web Sites" page, the site list focused.
struct SitesPage : Launcher {
    // The slot file is written empty, so a missing-file error does not get in the way.
    explicit SitesPage(const QByteArray& siteFile)
        : SitesPage(Files{QByteArray(""), siteFile})
    {
    }
    explicit SitesPage(const Files& files)
        : Launcher(files)
    {
        show();
        expand();
        clickTab("Web Sites");
        memo()->setFocus();
    }

    QToolButton* topper() const { return child<QToolButton>(QStringLiteral("topper")); }
    QWidget* panel3() const { return child(QStringLiteral("Panel3")); }
    QStringList listerItems() const
    {
        // The Lister view's model is taken to be a QStringListModel, and its lines are returned.
        return static_cast<QStringListModel*>(child<QListView>(QStringLiteral("Lister"))->model())->stringList();
    }

    // Double-clicks the middle of the character at (line, column) of the list.
    void doubleClick(int line, int column)
    {
        sites::SiteMemo* edit = memo();
        QTextCursor at(edit->document()->findBlockByNumber(line));
        at.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
        const QRect left = edit->cursorRect(at);
        at.movePosition(QTextCursor::Right);
        // The point is halfway between the cursor positions before and after the character, so the
        // click lands inside it rather than on a boundary.
        const QPoint point((left.center().x() + edit->cursorRect(at).center().x()) / 2, left.center().y());
        QTest::mouseDClick(edit->viewport(), Qt::LeftButton, {}, point);
    }

    // Enter with the cursor before the character at (line, column).
    void enterAt(int line, int column)
    {
        sites::SiteMemo* edit = memo();
        QTextCursor at(edit->document()->findBlockByNumber(line));
        at.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
        edit->setTextCursor(at);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

qsizetype timersOf(QObject* object)
{
    // Counts the timers the event dispatcher holds for the object.
    return QAbstractEventDispatcher::instance()->registeredTimers(object).size();
}

} // namespace

class PagesTest : public QObject {
    Q_OBJECT

private slots:
    // A site is picked by a double-click on it or by Enter in it, alike.
    void pickingASiteName_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("site"); // empty: the pick is not accepted
        // Both gestures get the same rows, so a double-click and Enter must agree.
        for (const bool byEnter : {false, true}) {
            const char* gesture = byEnter ? "Enter" : "double-click";
            QTest::addRow("%s: dots and slashes belong to the name", gesture)
                << byEnter << 1 << 9 << "news.example.org/path";
            QTest::addRow("%s: a hyphen belongs to the name", gesture) << byEnter << 2 << 3 << "my-site.net";
            QTest::addRow("%s: the name's last character", gesture) << byEnter << 0 << 7 << "zeta.org";
            QTest::addRow("%s: five characters are enough", gesture) << byEnter << 4 << 0 << "abcde";
            // "abcd" has four characters and is refused, while "abcde" has five and is accepted.
            QTest::addRow("%s: four characters are not", gesture) << byEnter << 3 << 2 << "";
            QTest::addRow("%s: a short word among blanks", gesture) << byEnter << 5 << 0 << "";
            QTest::addRow("%s: blanks between words", gesture) << byEnter << 5 << 3 << "";
        }
    }
    void pickingASiteName()
    {
        QFETCH(bool, byEnter);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, site);
        SitesPage page(crLfLines(kSites));
        const QString listBefore = page.memo()->siteText();

        if (byEnter)
            page.enterAt(line, column);
        else
            page.doubleClick(line, column);

        // A refused pick plays no sound, leaves the button black with the default address, leaves
        // the list and focus as they were, and fills nothing into Lister.
        if (site.isEmpty()) {
            QCOMPARE(page.sound.plays(), 0);
            QCOMPARE(page.topper()->text(), kDefaultAddress);
            QCOMPARE(topperColor(page.topper()), QColor(Qt::black));
            QCOMPARE(page.memo()->siteText(), listBefore);
            QCOMPARE(page.window->focusWidget(), page.memo());
            QCOMPARE(page.listerItems(), QStringList());
            return;
        }
        // An accepted pick plays one sound, puts the name in red on the button, sorts the list,
        // moves focus to Panel3 and mirrors the lines in Lister, but opens nothing yet.
        QCOMPARE(page.sound.plays(), 1);
        QCOMPARE(page.topper()->text(), QStringLiteral("Http://www.") + site);
        QCOMPARE(topperColor(page.topper()), cueRed(page.topper()));
        // The editor's text ends lines with LF alone, so the CR LF pairs of kSortedSites are
        // replaced before comparing.
        QCOMPARE(page.memo()->siteText(), QString::fromLatin1(kSortedSites).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(page.window->focusWidget(), page.panel3());
        QCOMPARE(page.listerItems().join(u'\n') + u'\n', page.memo()->siteText());
        QCOMPARE(page.shell.addresses, QStringList());
    }

    // Case ignored, empty lines first, duplicates kept, a long line whole; the
    // file, read with LF alone, goes back with CR LF after every line.
    void aSortReachesTheFile()
    {
        // The long line starts with "z", so it sorts last.
        const QByteArray longLine = "z" + QByteArray(5000, 'x');
        SitesPage page("b.org\nB.ORG\n\na.org\n" + longLine + "\nb.org\n\nC.org");
        page.doubleClick(3, 1);
        QCOMPARE(page.topper()->text(), QStringLiteral("Http://www.a.org"));
        page.window->close();
        // The unterminated "C.org" gains CR LF, and B.ORG comes before both b.org lines.
        QCOMPARE(readFile(page.siteFilePath()),
                 "\r\n\r\na.org\r\nB.ORG\r\nb.org\r\nb.org\r\nC.org\r\n" + longLine + "\r\n");
        QCOMPARE(page.errors.messages, QStringList());
    }

    void anUnsortedListGoesBackAsItCame()
    {
        // This file contains a 0xE9 byte, a 5000-character line and a last line without a break.
        const QByteArray file = "zeta.org\r\ncaf\xe9.fr\r\n" + QByteArray(5000, 'x') + "\r\nlast without a break";
        SitesPage page(file);
        // The byte reads back as U+00E9, so the file is taken as Latin-1.
        QCOMPARE(page.memo()->siteText().section(u'\n', 1, 1), QStringLiteral("caf\u00e9.fr"));
        page.window->close();
        // Without a pick the list is not sorted, so the file is saved byte for byte.
        QCOMPARE(readFile(page.siteFilePath()), file);
    }

    // The window's first paint waits for none of what the collapsed window
    // does not show (nor for the font the site list lays its text out in):
    // those parts follow the paint.
    void whatTheCollapsedWindowHidesIsMadeRightAfterTheFirstPaint()
    {
        Launcher launcher(Launcher::Files{sampleSlots(), "kept.org\r\nsecond.org\r\n"});
        const QStringList later{"jvShape1", "grand", "Memo1", "Lister"};
        const auto made = [&] {
            QStringList found;
            for (const QString& name : later) {
                if (launcher.window->findChild<QWidget*>(name))
                    found << name;
            }
            return found;
        };
        // Before show, none of the four parts exists yet.
        QCOMPARE(made(), QStringList());
        launcher.show();
        // The check polls until the parts made after the paint are all present.
        QTRY_COMPARE(made(), later);
        auto* memo = launcher.window->findChild<sites::SiteMemo*>(QStringLiteral("Memo1"));
        QCOMPARE(memo->siteText(), QStringLiteral("kept.org\nsecond.org\n"));
        // The editor is placed on the "Web Sites" page.
        QCOMPARE(memo->parentWidget(), launcher.window->tabber()->page(Page::WebSites));
    }

    // Closed before the editor was made, the window makes it to save: the file
    // goes back as it came.
    void aListNeverShownGoesBackAsItCame()
    {
        // The empty line is included to show that it also survives the save.
        const QByteArray file = "zeta.org\r\ncaf\xe9.fr\r\n\r\n" + QByteArray(5000, 'x') + "\r\nlast without a break";
        Launcher launcher(Launcher::Files{sampleSlots(), file});
        launcher.window->close();
        QCOMPARE(readFile(launcher.siteFilePath()), file);
        QCOMPARE(launcher.errors.messages, QStringList());
    }

    // The address goes to the shell as it stands, as an address, whatever the
    // name holds; the launcher stays where it is.
    void theAddressButtonOpensItsAddress()
    {
        // The first site holds shell characters, which must reach the shell untouched.
        SitesPage page(crLfLines({"a;b$(c)", "example.com"}));
        QTest::mouseClick(page.topper(), Qt::LeftButton);
        QCOMPARE(page.shell.addresses, QStringList{kDefaultAddress});
        QCOMPARE(topperColor(page.topper()), QColor(Qt::black));

        page.doubleClick(0, 2);
        QCOMPARE(topperColor(page.topper()), cueRed(page.topper()));
        QTest::mouseClick(page.topper(), Qt::LeftButton);
        // Each click opens the address once, and the red cue is gone after the first click.
        QTest::mouseClick(page.topper(), Qt::LeftButton);
        QCOMPARE(page.shell.addresses,
                 (QStringList{kDefaultAddress, QStringLiteral("Http://www.a;b$(c)"), QStringLiteral("Http://www.a;b$(c)")}));
        QCOMPARE(topperColor(page.topper()), QColor(Qt::black));
        // One entry for each address opened, with none minimising the launcher.
        QCOMPARE(page.shell.minimisedAtLaunch, QList<bool>(3, false));
        QCOMPARE(page.shell.requests, QList<LaunchRequest>());
        QCOMPARE(page.topper()->toolTip(), QStringLiteral("Click to GoTo\nWebsite"));
    }

    // The address and the red of a fresh pick read at 4.5 : 1 or more on the
    // button as the style paints it, in a light and a dark scheme, and when
    // the scheme turns dark while the launcher runs; the cue stays red.
    void theAddressButtonReadsInLightAndDarkSchemes_data()
    {
        QTest::addColumn<bool>("darkAtStart");
        QTest::addColumn<bool>("darkLater");
        QTest::newRow("light") << false << false;
        QTest::newRow("dark") << true << true;
        QTest::newRow("turned dark while running") << false << true;
    }
    void theAddressButtonReadsInLightAndDarkSchemes()
    {
        QFETCH(bool, darkAtStart);
        QFETCH(bool, darkLater);
        const QPalette light = QApplication::style()->standardPalette();
        // QCOMPARE returns from the test on failure, so this restores the application's palette
        // whichever way the test ends.
        const struct Restore {
            QPalette palette = QApplication::palette();
            ~Restore() { QApplication::setPalette(palette); }
        } restore;
        // Starts in either the style's own palette or the dark scheme.
        QApplication::setPalette(darkAtStart ? darkScheme() : light);
        SitesPage page(crLfLines(kSites));
        if (darkLater != darkAtStart) {
            QApplication::setPalette(darkScheme());
            // As a desktop's change of scheme does, it reaches the widgets through the event loop.
            QCoreApplication::processEvents();
        }
        // The painted ground is dark exactly when the dark scheme is in force at the end.
        QCOMPARE(ReadableColor::luminance(paintedGround(page.topper())) < 0.1, darkLater);

        const double plain = ReadableColor::contrast(topperColor(page.topper()), paintedGround(page.topper()));
        QVERIFY2(plain >= 4.5, qPrintable(QString::number(plain)));
        // Picks "news.example.org/path" so that the text turns to the cue colour.
        page.doubleClick(1, 9);
        const QColor cue = topperColor(page.topper());
        const double picked = ReadableColor::contrast(cue, paintedGround(page.topper()));
        QVERIFY2(picked >= 4.5, qPrintable(QStringLiteral("%1 at %2").arg(cue.name()).arg(picked)));
        // Hue 0 is red, and saturation above 200 keeps it a strong red.
        QCOMPARE(cue.hslHue(), 0);
        QVERIFY(cue.hslSaturation() > 200);
    }

    void aMissingSiteFileIsReportedAndCreatedAtExit()
    {
        // A null site file means none is written, so only it is missing.
        Launcher launcher(Launcher::Files{crLfLines({"/usr/bin", "gedit", "Editor"}), QByteArray()});
        // The missing file is reported at construction, and the slot file is still read.
        QCOMPARE(launcher.errors.messages, QStringList{QStringLiteral("Cannot open file Dockrun.pmj.")});
        QCOMPARE(launcher.button("B", 1)->text(), QStringLiteral("Editor"));
        auto* memo = launcher.memo();
        QCOMPARE(memo->siteText(), QString());
        memo->setPlainText(QStringLiteral("typed.org"));
        launcher.window->close();
        // What was typed is saved, and closing reports no new error.
        QCOMPARE(readFile(launcher.siteFilePath()), QByteArray("typed.org"));
        QCOMPARE(launcher.errors.messages.size(), 1);
    }

    // A folder with neither file is a first start, not a fault.
    void aFirstRunIsQuietAndOffersTheHelpTextsExampleSite()
    {
        SitesPage page(Launcher::Files{QByteArray(), QByteArray()});
        QCOMPARE(page.errors.messages, QStringList());
        // With neither file present, the list offers an example site and nothing is reported.
        QCOMPARE(page.memo()->siteText(), QStringLiteral("example.org/dockrunner\n"));
        page.doubleClick(0, 3);
        // Picking the example site shows the help text's last line on the button.
        QCOMPARE(page.topper()->text(), QString::fromLatin1(content::HelpLines.back()));
        page.edit("name", 1)->setText(QStringLiteral("First"));
        page.window->close();
        QCOMPARE(page.errors.messages, QStringList());
        // Every line is empty except index 2, which is slot 1's caption, since each slot is
        // folder, program, caption.
        QList<QByteArray> slotLines(78);
        slotLines[2] = "First";
        QCOMPARE(readFile(page.slotFilePath()), crLfLines(slotLines));
        QCOMPARE(readFile(page.siteFilePath()), QByteArray("example.org/dockrunner\r\n"));
    }

    void aMissingSlotFileDoesNotStopTheSiteList()
    {
        Launcher launcher(Launcher::Files{QByteArray(), "kept.org\r\n"});
        QCOMPARE(launcher.errors.messages, QStringList{QStringLiteral("Cannot open file dockrun.kjt.")});
        QCOMPARE(launcher.memo()->siteText(), QStringLiteral("kept.org\n"));
    }

    void aSiteFileThatCouldNotBeReadIsLeftAlone()
    {
        QTemporaryDir folder;
        // A directory in the site file's place makes the read fail.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Dockrun.pmj")));
        Launcher launcher(Launcher::Files{crLfLines({"", "", "Slot"}), QByteArray()}, folder.path());
        QCOMPARE(launcher.errors.messages, QStringList{QStringLiteral("Cannot open file Dockrun.pmj.")});
        QVERIFY(QDir(folder.path()).rmdir(QStringLiteral("Dockrun.pmj")));
        // Once the directory is gone, a real file holding the user's text takes its place.
        writeFile(launcher.siteFilePath(), "the user's sites");
        launcher.edit("name", 1)->setText(QStringLiteral("Renamed"));
        launcher.window->close();
        // A site file that could not be read is not overwritten at exit, while the slot file is
        // still saved.
        QCOMPARE(readFile(launcher.siteFilePath()), QByteArray("the user's sites"));
        QVERIFY(readFile(launcher.slotFilePath()).startsWith("\r\n\r\nRenamed\r\n"));
        // The second message reports that the site file was not saved.
        QCOMPARE(launcher.errors.messages.size(), 2);
        QVERIFY(launcher.errors.messages[1].startsWith(QStringLiteral("Dockrun.pmj was not saved")));
    }

    // A file that cannot be replaced at exit is reported, and the other file is saved all the same.
    void eachFileIsSavedOnItsOwn_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("saved");
        QTest::newRow("site file blocked") << "Dockrun.pmj" << "dockrun.kjt";
        QTest::newRow("slot file blocked") << "dockrun.kjt" << "Dockrun.pmj";
    }
    void eachFileIsSavedOnItsOwn()
    {
        QFETCH(QString, blocked);
        QFETCH(QString, saved);
        Launcher launcher(Launcher::Files{"slots\r\n", "sites\r\n"});
        const QDir folder(launcher.folder);
        // The blocked file is replaced by a directory, so saving it fails.
        QVERIFY(QFile::remove(folder.filePath(blocked)));
        QVERIFY(folder.mkdir(blocked));
        // The other file is removed first, so finding it afterwards shows that it was written at
        // exit.
        QFile::remove(folder.filePath(saved));
        launcher.window->close();
        // Exactly one message, naming only the blocked file.
        QCOMPARE(launcher.errors.messages, QStringList{QStringLiteral("Cannot create file %1.").arg(blocked)});
        QVERIFY(QFileInfo(folder.filePath(saved)).isFile());
    }

    void theMainPageShowsTheShapeBeneathTheTitle()
    {
        using qtshape::ShapeWidget;
        // An empty slot file, with the default empty site file.
        Launcher launcher(QByteArray(""));
        launcher.show();
        launcher.expand();
        auto* shape = launcher.child<ShapeWidget>(QStringLiteral("jvShape1"));
        const struct {
            const char* name;
            QVariant value;
        } expected[] = {
            {"Shape", QVariant::fromValue(ShapeWidget::jstWaggle)},
            {"Gradient", true},
            {"FillDirection", QVariant::fromValue(ShapeWidget::jgdRCModulo)},
            {"GradientColor", QColor(128, 128, 128)},
            {"BrushColor", QColor(0, 0, 0)},
            {"BrushStyle", QVariant::fromValue(ShapeWidget::bsDiagCross)},
            {"PenColor", QColor(128, 128, 128)},
            {"PenWidth", 4},
            {"Caption", QString()},
            {"CaptionX", 0},
            {"CaptionY", 0},
            {"CaptionCentered", true},
            {"CaptionAngle", 0},
            {"byUser", true},
            {"FontName", QStringLiteral("Arial Black")},
            {"FontHeight", -11},
            {"FontStyle", QVariant::fromValue(ShapeWidget::TFontStyles(ShapeWidget::fsUnderline))},
            {"FontColor", QColor(0, 0, 0)},
        };
        for (const auto& property : expected)
            QVERIFY2(shape->property(property.name) == property.value, property.name);
        // No dynamic properties may be set on the shape.
        QCOMPARE(shape->dynamicPropertyNames(), QList<QByteArray>());

        const QWidget* page = launcher.window->tabber()->page(Page::Main);
        // The shape fills the whole Main page.
        QCOMPARE(shape->geometry(), page->rect());
        auto* grand = launcher.child<content::GraphicLabel>(QStringLiteral("grand"));
        QCOMPARE(grand->pos(), QPoint(132, 136));
        QCOMPARE(grand->text(), QStringLiteral("Dockrunner"));
        // The title comes after the shape among the page's children, so it stacks above the shape.
        QVERIFY(page->children().indexOf(grand) > page->children().indexOf(shape));
    }

    void theHelpTextRunsATimerOnlyWhileItsPageIsShown()
    {
        Launcher launcher(QByteArray(""));
        auto* helper = launcher.child<content::ScrollingCredits>(QStringLiteral("helper"));
        // The help text's geometry is already set before the window is shown.
        QCOMPARE(helper->geometry(), QRect(-5, 0, 530, 617));
        launcher.show();
        launcher.expand();
        // On the Main page the help text runs no timer.
        QCOMPARE(timersOf(helper), 0);
        launcher.clickTab("Help");
        // Showing "Help" starts one timer, and leaving it stops the timer.
        QCOMPARE(timersOf(helper), 1);
        launcher.clickTab("Web Sites");
        QCOMPARE(timersOf(helper), 0);
        launcher.clickTab("Help");
        launcher.window->hide();
        // Hiding the window also stops the timer.
        QCOMPARE(timersOf(helper), 0);
    }
};

// QTEST_MAIN makes the QApplication that the widgets and the event loop need.
QTEST_MAIN(PagesTest)
#include "PagesTest.moc"
