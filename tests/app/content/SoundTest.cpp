/*
 * Checks the stored chime sound file and QtSoundPlayer. WaveChunks splits the RIFF WAVE bytes from
 * StoredSoundBytes into chunks, and U16 and U32 read little-endian fields from a chunk body. The
 * tests check the fmt chunk's layout, the data length, and that the file matches makeChimeWave
 * byte for byte. They also check the samples' peak and quiet ends. The last two tests check that
 * the player creates a QSoundEffect child only when output exists and reuses it on later plays.
 */
#include "content/ChimeWave.h"
#include "content/QtSoundPlayer.h"
#include "content/StoredSound.h"

#include <QFile>
#include <QSoundEffect>
#include <QtEndian>
#include <QTest>

#include <algorithm>
#include <cstring>

using namespace content;

namespace {

// One chunk: its four-byte id and its body, without the eight-byte header or any pad byte.
struct Chunk {
    QByteArray id;
    QByteArray body;
};

// The chunks of a RIFF WAVE file in order; empty when the outer header or a
// chunk's size does not fit the file.
QList<Chunk> WaveChunks(const QByteArray& file)
{
    // Twelve bytes is the least a file can hold: "RIFF", the size, "WAVE".
    if (file.size() < 12 || file.first(4) != "RIFF" || file.mid(8, 4) != "WAVE")
        return {};
    // The RIFF size counts everything after its first eight bytes: a 1044-byte file must declare
    // 1036.
    if (qFromLittleEndian<quint32>(file.constData() + 4) != quint32(file.size() - 8))
        return {};
    QList<Chunk> chunks;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        // A chunk whose declared size runs past the file makes the whole result empty, not just
        // shorter.
        if (at + 8 + qsizetype(size) > file.size())
            return {};
        chunks.append({file.mid(at, 4), file.mid(at + 8, size)});
        // A chunk with an odd-sized body is followed by one pad byte: a body of 3 bytes advances 8
        // + 3 + 1 = 12.
        at += 8 + size + (size & 1);
    }
    // Leftover bytes too few for a header leave at short of the end, so they also make the result
    // empty.
    return at == file.size() ? chunks : QList<Chunk>{};
}

QByteArray StoredSoundBytes()
{
    QFile file(storedSoundPath());
    // An unreadable file gives an empty array, which WaveChunks turns into no chunks, so the tests
    // fail on a count rather than indexing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// No bounds check: callers check the body's size first, as the fmt size check does before these
// reads.
quint16 U16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 U32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

} // namespace

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void storedSoundIsStereo16BitPcmAt22050();
    void storedSoundIsWhatTheGeneratorMakes();
    void chimeIsAudibleAndEndsInSilence();
    void noOutputMeansSilenceAndNoAudioObject();
    void playerMakesItsAudioObjectOnFirstPlayOnly();
};

void SoundTest::storedSoundIsStereo16BitPcmAt22050()
{
    const QList<Chunk> chunks = WaveChunks(StoredSoundBytes());
    QCOMPARE(chunks.size(), 2);
    QCOMPARE(chunks[0].id, "fmt ");
    const QByteArray& fmt = chunks[0].body;
    QCOMPARE(fmt.size(), 16);
    QCOMPARE(U16(fmt, 0), 1);        // PCM
    QCOMPARE(U16(fmt, 2), 2);        // channels
    QCOMPARE(U32(fmt, 4), 22050u);   // frames per second
    // 22050 frames a second times 4 bytes a frame is 88200.
    QCOMPARE(U32(fmt, 8), 88200u);   // bytes per second
    QCOMPARE(U16(fmt, 12), 4);       // bytes per frame
    QCOMPARE(U16(fmt, 14), 16);      // bits per sample
    QCOMPARE(chunks[1].id, "data");
    // Four bytes a frame: two channels of two bytes each.
    const qsizetype frames = chunks[1].body.size() / 4;
    QCOMPARE(chunks[1].body.size() % 4, 0);
    // Between 4410 and 7717 frames, that is 0.2 to 0.35 seconds at 22050 frames a second.
    QVERIFY2(frames > 22050 / 5 && frames < 22050 * 35 / 100, "about a quarter second");
}

void SoundTest::storedSoundIsWhatTheGeneratorMakes()
{
    const std::vector<uint8_t> made = makeChimeWave();
    const QByteArray stored = StoredSoundBytes();
    // The sizes are compared first so memcmp never reads past the end of the stored bytes.
    QVERIFY2(qsizetype(made.size()) == stored.size()
                 && std::memcmp(made.data(), stored.constData(), made.size()) == 0,
             "chime.wav is out of date: rebuild it with the chime-wav target");
}

void SoundTest::chimeIsAudibleAndEndsInSilence()
{
    // value(1) yields an empty Chunk when there are fewer than two chunks, so the next check fails
    // instead of indexing out of range.
    const QByteArray data = WaveChunks(StoredSoundBytes()).value(1).body;
    QVERIFY(!data.isEmpty());
    // Both channels' samples are interleaved and stored little-endian, so each is converted before
    // use.
    const auto* samples = reinterpret_cast<const qint16*>(data.constData());
    const qsizetype count = data.size() / 2;
    int peak = 0;
    for (qsizetype i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(qFromLittleEndian(samples[i]))));
    // Peak must exceed 8191, a quarter of full scale.
    QVERIFY2(peak > 32767 / 4, "loud enough to hear");
    // A sample at full scale in either direction fails: abs of -32768 is 32768.
    QVERIFY2(peak < 32767, "not clipped");
    // Starting and ending at rest keeps the speaker from clicking.
    for (qsizetype i : {qsizetype(0), qsizetype(1), count - 2, count - 1})
        QVERIFY(std::abs(int(qFromLittleEndian(samples[i]))) < 64);
}

void SoundTest::noOutputMeansSilenceAndNoAudioObject()
{
    // Any warning fails the test, so the no-output path must also stay quiet.
    QTest::failOnWarning(QRegularExpression(".*"));
    // The second argument answers whether audio output exists; here it never does.
    QtSoundPlayer player(storedSoundUrl(), [] { return false; });
    player.playSelectionSound();
    player.playSelectionSound();
    QVERIFY(player.findChildren<QSoundEffect*>().isEmpty());
}

void SoundTest::playerMakesItsAudioObjectOnFirstPlayOnly()
{
    QtSoundPlayer player(storedSoundUrl(), [] { return true; });
    // The effect is created lazily, on the first play.
    QVERIFY2(player.findChildren<QSoundEffect*>().isEmpty(), "nothing made before the first play");
    player.playSelectionSound();
    const QList<QSoundEffect*> effects = player.findChildren<QSoundEffect*>();
    QCOMPARE(effects.size(), 1);
    QCOMPARE(effects[0]->source(), storedSoundUrl());
    player.playSelectionSound();
    // The second play reuses the same effect rather than adding another child.
    QCOMPARE(player.findChildren<QSoundEffect*>(), effects);
    // Qt Multimedia loads the sound on a thread of its own, which must not
    // still be starting up while the program's statics are torn down.
    QTRY_VERIFY(effects[0]->status() == QSoundEffect::Ready || effects[0]->status() == QSoundEffect::Error);
}

QTEST_MAIN(SoundTest)
#include "SoundTest.moc"
