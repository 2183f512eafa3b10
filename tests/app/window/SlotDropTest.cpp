/*
 * Checks SlotDrop::decide, which takes the drop site, the slot's current values, whether its
 * program takes documents and the dropped item, and returns a kind (Change, OpenWith or Refuse)
 * with the slot's new values. Fixed items and slots feed a table of rows, one gtest case each,
 * compared on kind and values. A last test builds DroppedItem from real files to check the folder
 * it offers.
 */
#include "window/SlotDrop.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// SlotValues are read in the order folder, program, caption, as the expected rows show: the folder
// box changes the first field and the caption box the third.
const SlotValues kEmpty{};
const SlotValues kCaptionOnly{QString(), QString(), QStringLiteral("Later")};
const SlotValues kEditor{QStringLiteral("/home/me"), QStringLiteral("gedit --new-window"), QStringLiteral("Editor")};

// Each item gives its URL, a fill whose first field becomes the caption and whose second becomes
// the program, and the folder it offers. The address offers none, which is why the folder box
// refuses it.
const DroppedItem kDocument{QUrl::fromLocalFile(QStringLiteral("/home/me/notes.txt")),
                            {QStringLiteral("notes.txt"), QStringLiteral("/home/me/notes.txt"), QString()},
                            QStringLiteral("/home/me")};
const DroppedItem kEntry{QUrl::fromLocalFile(QStringLiteral("/usr/share/applications/vim.desktop")),
                         {QStringLiteral("Vim"), QStringLiteral("vim.desktop"), QString()},
                         QStringLiteral("/usr/share/applications")};
const DroppedItem kFolder{QUrl::fromLocalFile(QStringLiteral("/srv/work")),
                          {QStringLiteral("work"), QStringLiteral("/srv/work"), QString()},
                          QStringLiteral("/srv/work")};
const DroppedItem kAddress{QUrl(QStringLiteral("https://example.org/x")),
                           {QStringLiteral("example.org"), QStringLiteral("https://example.org/x"), QString()},
                           QString()};

struct DropRow {
    const char* name;
    DropSite site;
    SlotValues slot;
    bool takesDocuments; // the slot's program: a command line or an entry, not a document or address
    DroppedItem item;
    SlotDrop expected;
};

void PrintTo(const DropRow& row, std::ostream* os)
{
    *os << row.name;
}

class DropRule : public testing::TestWithParam<DropRow> {};

TEST_P(DropRule, DoesWhatADockDoes)
{
    const DropRow& row = GetParam();
    // Only kind and values are compared. For OpenWith the values are the slot's own, unchanged,
    // and for Refuse they are empty.
    const SlotDrop drop = SlotDrop::decide(row.site, row.slot, row.takesDocuments, row.item);
    EXPECT_EQ(drop.kind, row.expected.kind);
    EXPECT_EQ(drop.values, row.expected.values);
}

using Kind = SlotDrop::Kind;

// On a button, an empty or caption-only slot is filled with the item, and a slot whose program
// takes documents opens the item with that program; any other program refuses. Each box changes
// only its own field, except that the program box also names an empty caption.
INSTANTIATE_TEST_SUITE_P(
    Drops, DropRule,
    testing::Values(
        DropRow{"document on an empty button fills it", DropSite::Button, kEmpty, false, kDocument,
                {Kind::Change, {QString(), QStringLiteral("/home/me/notes.txt"), QStringLiteral("notes.txt")}}},
        DropRow{"entry on a button with a caption only fills it", DropSite::Button, kCaptionOnly, false, kEntry,
                {Kind::Change, {QString(), QStringLiteral("vim.desktop"), QStringLiteral("Vim")}}},
        DropRow{"document on a command line opens it with the program", DropSite::Button, kEditor, true, kDocument,
                {Kind::OpenWith, kEditor}},
        DropRow{"address on an entry's button opens it with the entry", DropSite::Button, kEditor, true, kAddress,
                {Kind::OpenWith, kEditor}},
        DropRow{"anything on a document's button is refused", DropSite::Button,
                {QString(), QStringLiteral("/home/me/report.pdf"), QStringLiteral("Report")}, false, kDocument,
                {Kind::Refuse, {}}},
        DropRow{"entry on the caption box sets the caption alone", DropSite::CaptionBox, kEditor, true, kEntry,
                {Kind::Change, {QStringLiteral("/home/me"), QStringLiteral("gedit --new-window"), QStringLiteral("Vim")}}},
        DropRow{"entry on the program box keeps a caption", DropSite::ProgramBox, kEditor, true, kEntry,
                {Kind::Change, {QStringLiteral("/home/me"), QStringLiteral("vim.desktop"), QStringLiteral("Editor")}}},
        DropRow{"entry on the program box names an empty caption", DropSite::ProgramBox, kEmpty, false, kEntry,
                {Kind::Change, {QString(), QStringLiteral("vim.desktop"), QStringLiteral("Vim")}}},
        DropRow{"folder on the folder box sets the folder alone", DropSite::FolderBox, kEditor, true, kFolder,
                {Kind::Change, {QStringLiteral("/srv/work"), QStringLiteral("gedit --new-window"), QStringLiteral("Editor")}}},
        DropRow{"file on the folder box gives its folder", DropSite::FolderBox, kEmpty, false, kDocument,
                {Kind::Change, {QStringLiteral("/home/me"), QString(), QString()}}},
        DropRow{"address on the folder box is refused", DropSite::FolderBox, kEditor, true, kAddress,
                {Kind::Refuse, {}}}),
    [](const testing::TestParamInfo<DropRow>& info) {
        std::string name = info.param.name;
        // As in the key table: spaces and punctuation become '_' so gtest accepts the description
        // as the case's name.
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(DroppedItem, KnowsTheFolderOfAFileAFolderAndNoneOfAnAddress)
{
    // The directory, and the file and folder made in it, are removed when dir leaves scope. The
    // two cases differ only in whether the path is a file or a directory: a file offers its
    // parent, a folder itself.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.txt"));
    writeFile(file, "x");
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    EXPECT_EQ(DroppedItem::from(QUrl::fromLocalFile(file)).folder, dir.path());
    EXPECT_EQ(DroppedItem::from(QUrl::fromLocalFile(dir.filePath(QStringLiteral("sub")))).folder,
              dir.filePath(QStringLiteral("sub")));
    // An address offers no folder, and its whole URL becomes the fill's program.
    const DroppedItem address = DroppedItem::from(QUrl(QStringLiteral("https://example.org/x")));
    EXPECT_EQ(address.folder, QString());
    EXPECT_EQ(address.fill.program, QStringLiteral("https://example.org/x"));
}

} // namespace
