#include "content/LoadedSoundPlayer.h"
#include "content/StoredSound.h"

#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <QTest>

using namespace content;

namespace {

// Whether a shared object whose path contains `name` is mapped into this process.
bool Mapped(const QString& name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && QString::fromLocal8Bit(maps.readAll()).contains(name);
}

// Qt Multimedia loads a sound on a thread of its own, which must not still be
// starting up while the program's statics are torn down. This program links no
// audio, so the effect is found by its class and read through its properties.
bool SoundsLoaded(const QObject& owner)
{
    for (const QObject* child : owner.findChildren<QObject*>()) {
        const QMetaObject* meta = child->metaObject();
        if (qstrcmp(meta->className(), "QSoundEffect") != 0)
            continue;
        const QMetaProperty status = meta->property(meta->indexOfProperty("status"));
        if (qstrcmp(status.enumerator().valueToKey(status.read(child).toInt()), "Loading") == 0)
            return false;
    }
    return true;
}

const QString kBuiltPlugin = LoadedSoundPlayer::pluginFileFor(QStringLiteral(DOCKRUNNER_PROGRAM_DIR));

} // namespace

// This program links no audio: whatever of it is mapped came with the plugin.
class SoundPluginTest : public QObject {
    Q_OBJECT
private slots:
    void audioIsMappedOnTheFirstPlayOnly()
    {
        QVERIFY2(QFile::exists(kBuiltPlugin), qPrintable(kBuiltPlugin));
        LoadedSoundPlayer player(kBuiltPlugin, storedSoundUrl());
        QVERIFY(!Mapped(QStringLiteral("libQt6Multimedia")));
        QVERIFY(!Mapped(QFileInfo(kBuiltPlugin).fileName()));

        player.playSelectionSound();
        QVERIFY(Mapped(QStringLiteral("libQt6Multimedia")));
        QVERIFY(Mapped(QFileInfo(kBuiltPlugin).fileName()));
        const QList<QObject*> players = player.findChildren<QObject*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(players.size(), 1);

        player.playSelectionSound();
        QCOMPARE(player.findChildren<QObject*>(Qt::FindDirectChildrenOnly), players);
        QTRY_VERIFY(SoundsLoaded(player));
    }

    void missingPluginPlaysSilentlyAndReportsOnce()
    {
        LoadedSoundPlayer player(QStringLiteral("/nonexistent/libdockrunnersound.so"), storedSoundUrl());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Dockrunner: no selection sound: "));
        player.playSelectionSound();
        QTest::failOnWarning(QRegularExpression(".*"));
        player.playSelectionSound();
        QVERIFY(player.children().isEmpty());
    }
};

QTEST_MAIN(SoundPluginTest)
#include "SoundPluginTest.moc"
