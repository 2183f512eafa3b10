/*
 * Tests SlotStore's load, text, setText and save against a slot file in a temporary folder. Each
 * SlotRoundTrip row may write a file, then loads it, applies its edits, saves, and compares the
 * saved bytes with the expected ones; load must fail exactly when no file was written. The rows
 * fix line endings to CR LF, keep lines after the slot block, and grow short or missing files only
 * as far as a value needs. Edits are written in the encoding the file already uses, and bytes
 * nobody edited stay as they were. Two plain tests check the order in which fields are read and
 * how both encodings decode.
 */
#include "slots/SlotStore.h"

#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Lines "f1", "e1", "c1", "f2" ... for the 48 slot lines, then `extra` more.
QList<QByteArray> slotLines(int extra = 0)
{
    QList<QByteArray> lines;
    for (int slot = 1; slot <= SlotStore::kSlots; ++slot) {
        for (const char* field : {"f", "e", "c"})
            lines << field + QByteArray::number(slot);
    }
    // The extra lines hold a control byte and a high byte, so the tail must survive as raw bytes
    // rather than as decoded text.
    for (int i = 1; i <= extra; ++i)
        lines << "after " + QByteArray::number(i) + " \x01\xff";
    return lines;
}

struct Edit {
    int slot;
    SlotField field;
    QString text;
};

struct RoundTrip {
    const char* name;
    QByteArray file; // no file at all when null
    std::vector<Edit> edits;
    QByteArray expected;
};

void PrintTo(const RoundTrip& trip, std::ostream* os)
{
    *os << trip.name;
}

class SlotRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(SlotRoundTrip, SavesWhatItShould)
{
    const RoundTrip& trip = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dockrun.kjt"));
    // A null QByteArray means no file is written at all; an empty one would write an empty file.
    if (!trip.file.isNull())
        writeFile(path, trip.file);

    SlotStore store(folder.path());
    // load reports failure only when there was no file, yet save must still create one.
    EXPECT_EQ(store.load().succeeded(), !trip.file.isNull());
    for (const Edit& edit : trip.edits)
        store.setText(edit.slot, edit.field, edit.text);
    EXPECT_EQ(store.save(), Result<void>::success());
    EXPECT_EQ(readFile(path), trip.expected);
}

// Pads to 78 lines, the length a brand-new file is expected to get; the sixteen slots use the
// first 48 of them.
QByteArray seventyEightLines(QList<QByteArray> firstLines)
{
    while (firstLines.size() < 78)
        firstLines << QByteArray();
    return crLfLines(firstLines);
}

INSTANTIATE_TEST_SUITE_P(SlotStore, SlotRoundTrip,
    testing::Values(
        RoundTrip{"FortyEightLinesUnchanged", crLfLines(slotLines()), {}, crLfLines(slotLines())},
        RoundTrip{"SixtyLinesKeepTheirTail", crLfLines(slotLines(12)),
                  {{1, SlotField::Caption, QStringLiteral("New")}},
                  crLfLines(QList<QByteArray>{"f1", "e1", "New"} + slotLines(12).mid(3))},
        RoundTrip{"LfOnlyComesBackCrLf", slotLines().join('\n') + '\n', {}, crLfLines(slotLines())},
        RoundTrip{"CrOnlyComesBackCrLf", slotLines().join('\r') + '\r', {}, crLfLines(slotLines())},
        RoundTrip{"NoFileMakesSeventyEightLines", QByteArray(),
                  {{1, SlotField::Folder, QStringLiteral("/usr/bin")},
                   {1, SlotField::Executable, QStringLiteral("gedit")},
                   {16, SlotField::Caption, QStringLiteral("Last")}},
                  seventyEightLines({"/usr/bin", "gedit", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                     {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                     {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, "Last"})},
        // With n line breaks the lines after n had nowhere to go: they now get one each.
        RoundTrip{"AShortFileGrowsSoNoValueIsLost", "f1\r\ne1",
                  {{2, SlotField::Executable, QStringLiteral("kate")},
                   {16, SlotField::Caption, QStringLiteral("Last")}},
                  crLfLines(QList<QByteArray>{"f1", "e1", {}, {}, "kate"} + QList<QByteArray>(42) + QList<QByteArray>{"Last"})},
        RoundTrip{"AShortFileNobodyEditedStaysAsItWas", "f1\r\ne1", {}, "f1\r\ne1"},
        RoundTrip{"Windows1252BytesUneditedStayAndEditsUseTheCodePage",
                  "D:\\Jeux\r\n\xe9t\xe9.exe\r\nCaf\xe9\r\n",
                  {{1, SlotField::Caption, QStringLiteral("Caf\u00e9 cr\u00e8me")},
                   {1, SlotField::Executable, QStringLiteral("\u00e9t\u00e9.exe")}},
                  "D:\\Jeux\r\n\xe9t\xe9.exe\r\nCaf\xe9 cr\xe8me\r\n"},
        RoundTrip{"Utf8EditsStayUtf8", "/home/\xc3\xa9t\xc3\xa9\r\n",
                  {{1, SlotField::Caption, QStringLiteral("\u00e9t\u00e9")}},
                  crLfLines(QList<QByteArray>{"/home/\xc3\xa9t\xc3\xa9", {}, "\xc3\xa9t\xc3\xa9"}
                            + QList<QByteArray>(45))},
        RoundTrip{"NulBytesAndLongLinesStay",
                  QByteArray("a\0b\r\n", 5) + QByteArray(5000, 'L') + "\r\n", {},
                  QByteArray("a\0b\r\n", 5) + QByteArray(5000, 'L') + "\r\n"},
        RoundTrip{"ALineBreakInAValueDoesNotShiftTheSlots", crLfLines(slotLines()),
                  {{1, SlotField::Folder, QStringLiteral("two\nlines\r")}},
                  crLfLines(QList<QByteArray>{"two lines "} + slotLines().mid(1))}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(SlotStore, ReadsTheThreeFieldsOfEachSlotInFileOrder)
{
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("dockrun.kjt")), crLfLines(slotLines()));
    SlotStore store(folder.path());
    ASSERT_EQ(store.load(), Result<void>::success());
    EXPECT_EQ(store.text(1, SlotField::Folder), u"f1");
    EXPECT_EQ(store.text(1, SlotField::Executable), u"e1");
    EXPECT_EQ(store.text(1, SlotField::Caption), u"c1");
    EXPECT_EQ(store.text(16, SlotField::Folder), u"f16");
    EXPECT_EQ(store.text(16, SlotField::Caption), u"c16");
}

// The file mixes a Windows-1252 line, a UTF-8 line and a line starting with a byte Windows-1252
// maps to the euro sign. Each must read back as the same characters, so the encoding is judged
// line by line.
TEST(SlotStore, ShowsWindows1252AndUtf8TextAsTheirCharacters)
{
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("dockrun.kjt")), "\xe9t\xe9\r\n\xc3\xa9t\xc3\xa9\r\n\x80uro\r\n");
    SlotStore store(folder.path());
    ASSERT_EQ(store.load(), Result<void>::success());
    EXPECT_EQ(store.text(1, SlotField::Folder), QStringLiteral("\u00e9t\u00e9"));
    EXPECT_EQ(store.text(1, SlotField::Executable), QStringLiteral("\u00e9t\u00e9"));
    EXPECT_EQ(store.text(1, SlotField::Caption), QStringLiteral("\u20acuro"));
}

} // namespace
