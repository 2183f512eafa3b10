#include "SiteMemo.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

using sites::SiteMemo;

class SiteMemoTest : public QObject {
    Q_OBJECT
private slots:
    void doubleClickSelectsTheWholeSiteName_data();
    void doubleClickSelectsTheWholeSiteName();
};

void SiteMemoTest::doubleClickSelectsTheWholeSiteName_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("selected");
    QTest::newRow("on a dot") << 0 << 4 << "news.example.org/path";
    QTest::newRow("after a hyphen, second line") << 1 << 4 << "my-site.net";
    QTest::newRow("on a blank") << 2 << 2 << "";
}

void SiteMemoTest::doubleClickSelectsTheWholeSiteName()
{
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
    at.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
    const QRect left = memo.cursorRect(at);
    at.movePosition(QTextCursor::Right);
    const QPoint point((left.center().x() + memo.cursorRect(at).center().x()) / 2, left.center().y());

    QString selectionWhenSignalled = "<no signal>";
    connect(&memo, &SiteMemo::doubleClicked, &memo,
            [&] { selectionWhenSignalled = memo.textCursor().selectedText(); });
    QTest::mouseDClick(memo.viewport(), Qt::LeftButton, {}, point);

    QCOMPARE(selectionWhenSignalled, selected);
}

QTEST_MAIN(SiteMemoTest)
#include "SiteMemoTest.moc"
