// Fuzzes the load-save round trip of both data files. The input's first byte
// picks the file (its lowest bit) and, for the slot file, the slot that is
// moved; the next eight say which lines the "user" edits and, in their top
// four bits, where the slot is moved to; the rest is the file. Every line
// left unedited must come back byte for byte (its line end made CR LF, the
// files' own line end), at its slot's new place when the slot moved; an
// edited line must come back as the edit's text.

#include "sites/SiteFile.h"
#include "slots/LineBuffer.h"
#include "slots/SlotStore.h"
#include "slots/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr size_t kHeader = 9;

// On tmpfs when there is one: the saves' fsync() then costs nothing.
const QTemporaryDir& folder()
{
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                       ? QStringLiteral("/dev/shm/dockrunner-fuzz-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/dockrunner-fuzz-XXXXXX"));
    return dir;
}

void require(bool condition, const char* what, int line)
{
    if (!condition) {
        std::fprintf(stderr, "round trip broke: %s (line %d)\n", what, line);
        std::abort();
    }
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "cannot write the input", -1);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly), "cannot read the saved file", -1);
    return file.readAll();
}

// The file's lines as the launcher keeps them: split at CR LF, lone CR and lone LF.
QList<QByteArray> linesOf(const QByteArray& bytes)
{
    return LineBuffer::fromFileBytes(bytes).text().split('\n');
}

QString editText(int line)
{
    return QStringLiteral("edited %1 \u00e9\u20ac").arg(line);
}

void slotRoundTrip(uint64_t edits, SlotMove move, const QByteArray& file)
{
    const QString path = QDir(folder().path()).filePath(QString::fromLatin1(SlotStore::kFileName));
    writeFile(path, file);
    SlotStore store(folder().path());
    require(store.load().succeeded(), "the slot file did not load", -1);
    // As the window does at exit: every field's text goes back, edited or not.
    for (int i = 0; i < SlotStore::kSlotLines; ++i) {
        const int slot = i / SlotStore::kFields + 1;
        const auto field = static_cast<SlotField>(i % SlotStore::kFields);
        store.setText(slot, field, (edits >> i) & 1 ? editText(i) : store.text(slot, field));
    }
    store.move(move);
    require(store.save().succeeded(), "the slot file did not save", -1);

    const QList<QByteArray> before = linesOf(file);
    const QList<QByteArray> after = readFile(path).split('\n');
    for (qsizetype i = 0; i < after.size(); ++i) {
        QByteArray line = after[i];
        if (line.endsWith('\r'))
            line.chop(1);
        // The line that moved here, its slot's own field.
        const qsizetype from = i < SlotStore::kSlotLines
            ? SlotStore::kFields * (move.sourceOf(int(i) / SlotStore::kFields + 1) - 1) + i % SlotStore::kFields
            : i;
        const bool edited = from < SlotStore::kSlotLines && ((edits >> from) & 1);
        if (edited)
            require(TextCodec::decode(line) == editText(int(from)), "an edited slot line", int(i));
        else if (from < before.size())
            require(line == (before[from].endsWith('\r') ? before[from].chopped(1) : before[from]),
                    "an unedited slot line", int(i));
        else
            require(line.isEmpty(), "a slot line the file did not have", int(i));
    }
    require(after.size() >= before.size(), "lines were lost", -1);
}

void siteRoundTrip(uint64_t edits, const QByteArray& file)
{
    const QString path = QDir(folder().path()).filePath(QString::fromLatin1(sites::SiteFile::kFileName));
    writeFile(path, file);
    sites::SiteFile sites(folder().path());
    require(sites.load().succeeded(), "the site file did not load", -1);
    // The memo's lines, some of them retyped by the user.
    QStringList memo = sites.text().split(u'\n');
    for (qsizetype i = 0; i < memo.size() && i < 64; ++i) {
        if ((edits >> i) & 1)
            memo[i] = editText(int(i));
    }
    require(sites.save(memo.join(u'\n')).succeeded(), "the site file did not save", -1);

    const QList<QByteArray> before = LineBuffer::fromFileBytes(file).text().split('\n');
    const QList<QByteArray> after = readFile(path).split('\n');
    require(after.size() == before.size(), "the number of lines changed", -1);
    for (qsizetype i = 0; i < after.size(); ++i) {
        const bool edited = i < 64 && ((edits >> i) & 1);
        if (edited)
            require(TextCodec::decode(after[i].endsWith('\r') ? after[i].chopped(1) : after[i]) == editText(int(i)),
                    "an edited site line", int(i));
        else
            require(after[i] == before[i], "an unedited site line", int(i));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kHeader)
        return 0;
    uint64_t edits = 0;
    for (size_t i = 1; i < kHeader; ++i)
        edits = (edits << 8) | data[i];
    const QByteArray file(reinterpret_cast<const char*>(data + kHeader), qsizetype(size - kHeader));
    const SlotMove move{((data[0] >> 1) & 15) + 1, int((edits >> 60) & 15) + 1};
    if (data[0] & 1)
        siteRoundTrip(edits, file);
    else
        slotRoundTrip(edits, move, file);
    return 0;
}
