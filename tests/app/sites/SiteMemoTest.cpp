/*
 * Qt Test cases for the SiteMemo editor. A pick by double-click or Enter must select the whole run
 * of non-blank characters, and the doubleClicked signal must fire while that selection is set. Tab
 * must move focus out of the memo without typing anything. A line loaded through SiteFile and
 * saved back from siteText() unedited must keep its exact bytes. siteText() must match the
 * document after every kind of edit. Each test builds its own memo, fills it with setPlainText,
 * then drives it with QTest input or with QTextCursor edits on its document.
 */
#include "sites/SiteFile.h"
#include "sites/SiteMemo.h"

#include "support/TestFiles.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>

using sites::SiteMemo;

class SiteMemoTest : public QObject {
    Q_OBJECT
private slots:
    void aPickSelectsTheWholeSiteName_data();
    void aPickSelectsTheWholeSiteName();
    void tabLeavesTheListAndTypesNothing();
    void anUneditedLineComesBackByteForByteWhateverItHolds_data();
    void anUneditedLineComesBackByteForByteWhateverItHolds();
    void theSiteTextFollowsEveryKindOfEdit();
};

void SiteMemoTest::aPickSelectsTheWholeSiteName_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("selected");
    for (const bool byEnter : {false, true}) {
        const char* gesture = byEnter ? "Enter" : "double-click";
        // Column 4 of "news.example.org/path" is its first dot, so the pick starts in the middle
        // of the name.
        QTest::addRow("%s on a dot", gesture) << byEnter << 0 << 4 << "news.example.org/path";
        QTest::addRow("%s after a hyphen, second line", gesture) << byEnter << 1 << 4 << "my-site.net";
        // The cursor between two blanks; a click on the first blank's middle.
        QTest::addRow("%s on a blank", gesture) << byEnter << 2 << (byEnter ? 3 : 2) << "";
    }
    // Column 2 of "ab   cd" puts the cursor between "b" and the first blank, so the word to its
    // left is taken.
    QTest::newRow("Enter just after a word") << true << 2 << 2 << "ab";
    QTest::newRow("Enter at a line's start") << true << 1 << 0 << "my-site.net";
    // Column 21 is the end of the 21-character first line, past its last letter.
    QTest::newRow("Enter at a line's end") << true << 0 << 21 << "news.example.org/path";
}

void SiteMemoTest::aPickSelectsTheWholeSiteName()
{
    QFETCH(bool, byEnter);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, selected);

    SiteMemo memo;
    memo.resize(400, 200);
    memo.setPlainText("news.example.org/path\nmy-site.net\nab   cd");
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));

    // The middle of the character at (line, column), in viewport coordinates.
    QTextCursor at(memo.document()->findBlockByNumber(line));
    // The point is halfway between the cursor rectangles before and after the character, which is
    // that character's middle.
    at.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
    const QRect left = memo.cursorRect(at);
    at.movePosition(QTextCursor::Right);
    const QPoint point((left.center().x() + memo.cursorRect(at).center().x()) / 2, left.center().y());

    // This sentinel tells a missing signal apart from a signal that came with an empty selection.
    QString selectionWhenSignalled = "<no signal>";
    // The selection is read inside the slot, so the test checks what was selected when the signal
    // came, not afterwards.
    connect(&memo, &SiteMemo::doubleClicked, &memo,
            [&] { selectionWhenSignalled = memo.textCursor().selectedText(); });
    if (byEnter) {
        // This undoes the extra Right step taken above, so Enter is pressed with the cursor just
        // before the character at column.
        at.movePosition(QTextCursor::Left);
        memo.setTextCursor(at);
        QTest::keyClick(&memo, Qt::Key_Return);
    } else {
        QTest::mouseDClick(memo.viewport(), Qt::LeftButton, {}, point);
    }

    QCOMPARE(selectionWhenSignalled, selected);
    QCOMPARE(memo.document()->blockCount(), 3); // Enter broke no line
}

void SiteMemoTest::tabLeavesTheListAndTypesNothing()
{
    QWidget window;
    auto* memo = new SiteMemo(&window);
    auto* next = new QLineEdit(&window);
    // The QLineEdit is created after the memo, so it is next in the tab order.
    memo->setPlainText("example.org\nkept.org");
    window.show();
    memo->setFocus();
    QCOMPARE(window.focusWidget(), memo);

    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(window.focusWidget(), next);
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(window.focusWidget(), memo);
    // Unchanged text shows that Tab inserted no tab character.
    QCOMPARE(memo->siteText(), QStringLiteral("example.org\nkept.org"));
}

void SiteMemoTest::anUneditedLineComesBackByteForByteWhateverItHolds_data()
{
    QTest::addColumn<QByteArray>("line");
    // Characters that text widgets treat as breaks, markers or nothing at all.
    const char32_t kCodePoints[] = {0x2029, 0xFDD0, 0xFDD1, 0x2028, 0x0085, 0x000B, 0x000C, 0x0000, 0x00A0,
                                    0xFEFF, 0xFFFC, 0xFFFD, 0xFFFE, 0xFFFF, 0xFDEF, 0x200B, 0x1F600, 0x10FFFF};
    for (char32_t c : kCodePoints) {
        // Each code point is placed inside a line, UTF-8 encoded.
        QTest::addRow("U+%04X", unsigned(c)) << "ab" + QString::fromUcs4(&c, 1).toUtf8() + "cd.org";
        // At both ends, the character would show up if a line edge were trimmed or split.
        QTest::addRow("U+%04X twice at the ends", unsigned(c))
            << QString::fromUcs4(&c, 1).toUtf8() + "x.org" + QString::fromUcs4(&c, 1).toUtf8();
    }
    QByteArray windows1252;
    QString latin1;
    for (int b = 0; b < 256; ++b) {
        // CR and LF are left out because they would split the line and change the block count.
        if (b != '\r' && b != '\n') {
            // Bytes 0x80 to 0xFF on their own are not valid UTF-8, so this row also checks bytes
            // that cannot be decoded.
            windows1252 += char(b);
            latin1 += QChar(b);
        }
    }
    QTest::newRow("every byte but CR and LF, Windows-1252") << windows1252;
    QTest::newRow("every code point to U+00FF but CR and LF, UTF-8") << latin1.toUtf8();
}

// Loaded into the memo and saved from it untouched, a line keeps its bytes.
void SiteMemoTest::anUneditedLineComesBackByteForByteWhateverItHolds()
{
    QFETCH(QByteArray, line);
    const QByteArray bytes = "first.org\r\n" + line + "\r\nlast.org\r\n";
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("Dockrun.pmj")), bytes);
    sites::SiteFile file(folder.path());
    QCOMPARE(file.load(), Result<void>::success());
    SiteMemo memo;
    memo.setPlainText(file.text());
    // Four blocks means three lines plus the empty block after the final break, so no character
    // inside the line was taken as a break.
    QCOMPARE(memo.document()->blockCount(), 4);
    QCOMPARE(file.save(memo.siteText()), Result<void>::success());
    QCOMPARE(readFile(folder.filePath(QStringLiteral("Dockrun.pmj"))), bytes);
}

// The site text is kept up to date change by change rather than read from
// the document at each save: after every kind of edit it must be the text the
// document holds.
void SiteMemoTest::theSiteTextFollowsEveryKindOfEdit()
{
    SiteMemo memo;
    // toRawText keeps characters such as U+00A0 that toPlainText would rewrite; only the paragraph
    // separators between blocks become '\n' to match siteText.
    const auto documentText = [&] { return memo.document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'); };
    // A separate cursor on the document edits it directly, without moving the widget's own cursor.
    const auto at = [&](int position) {
        QTextCursor cursor(memo.document());
        cursor.setPosition(position);
        return cursor;
    };
    const struct {
        const char* name;
        std::function<void()> edit;
    } edits[] = {
        {"load", [&] { memo.setPlainText(QStringLiteral("a.org\nb.org\nc\u00a0d.org")); }},
        {"type at the start", [&] { at(0).insertText(QStringLiteral("x")); }},
        {"type at the end", [&] { memo.moveCursor(QTextCursor::End); memo.insertPlainText(QStringLiteral("!")); }},
        {"paste lines in the middle", [&] { at(7).insertText(QStringLiteral("p.org\nq.org\n")); }},
        {"delete across lines", [&] {
             QTextCursor cursor = at(2);
             cursor.setPosition(15, QTextCursor::KeepAnchor);
             cursor.removeSelectedText();
         }},
        {"undo", [&] { memo.undo(); }},
        {"redo", [&] { memo.redo(); }},
        {"select all and type", [&] { memo.selectAll(); memo.insertPlainText(QStringLiteral("new.org")); }},
        {"clear", [&] { memo.clear(); }},
        {"load again", [&] { memo.setPlainText(QStringLiteral("z.org\n")); }},
    };
    // The edits run in order, each on the document the one before left, and QVERIFY2 names the one
    // that broke the match.
    for (const auto& edit : edits) {
        edit.edit();
        QVERIFY2(memo.siteText() == documentText(), edit.name);
    }
}

// QTEST_MAIN creates the QApplication that widgets need.
QTEST_MAIN(SiteMemoTest)
#include "SiteMemoTest.moc"
