#include "window/PixelsOverConnection.h"

#include <QTest>

// The variable asks the X11 platform for pixels over the connection while the
// application is made; programs started later must find the environment as
// the user left it.
class PixelsOverConnectionTest : public QObject {
    Q_OBJECT

private slots:
    void setsTheVariableOnlyWhileItLivesAndKeepsTheUsersOwn_data()
    {
        QTest::addColumn<bool>("userSet");
        QTest::addColumn<QByteArray>("users");
        QTest::addColumn<QByteArray>("whileAlive");
        QTest::newRow("not set by the user") << false << QByteArray() << QByteArray("1");
        QTest::newRow("set by the user to 0") << true << QByteArray("0") << QByteArray("0");
        QTest::newRow("set by the user, empty") << true << QByteArray("") << QByteArray();
    }

    void setsTheVariableOnlyWhileItLivesAndKeepsTheUsersOwn()
    {
        QFETCH(bool, userSet);
        QFETCH(QByteArray, users);
        QFETCH(QByteArray, whileAlive);
        const char* name = PixelsOverConnection::kVariable;
        if (userSet)
            qputenv(name, users);
        else
            qunsetenv(name);

        {
            const PixelsOverConnection pixels;
            QVERIFY(qEnvironmentVariableIsSet(name));
            QCOMPARE(qgetenv(name), whileAlive);
        }
        QCOMPARE(qEnvironmentVariableIsSet(name), userSet);
        QCOMPARE(qgetenv(name), users);
        qunsetenv(name);
    }
};

QTEST_GUILESS_MAIN(PixelsOverConnectionTest)
#include "PixelsOverConnectionTest.moc"
