/*
 * Checks the rows of folder, program and caption edits on a Configure page that is never shown.
 * The cases cover how each slot's three edits are filled from the slot store, written back to it,
 * set as a whole or one field at a time, read, found and moved. The fixture takes the rows, page,
 * store, temporary folder and the list of changed slots from UnshownRows. loadStore writes a
 * complete slot file and loads it, and savedFile reads back what a save wrote. Cases backed by the
 * store load first, then show the rows, then edit, store and save, in that order.
 */
#include "window/SlotRows.h"

#include "UnshownRows.h"
#include "launch/LaunchRequest.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// GoogleTest finds it through the argument's namespace.
void PrintTo(const LaunchRequest& request, std::ostream* os)
{
    *os << describe(request).toStdString();
}

namespace {

// The rows of a Configure page that is never shown.
class SlotRowsTest : public testing::Test, protected UnshownRows {
protected:
    // Slot k: folder "/slot/k", program "prog-k", caption "Caption k"; then two lines carried along.
    void loadStore()
    {
        QList<QByteArray> lines;
        for (int k = 1; k <= SlotStore::kSlots; ++k) {
            const QByteArray n = QByteArray::number(k);
            lines << "/slot/" + n << "prog-" + n << "Caption " + n;
        }
        // crLfLines ends every line with CRLF, as the store writes; the two extra lines after the
        // slots must survive a save untouched.
        writeFile(QDir(folder.path()).filePath(QString::fromLatin1(SlotStore::kFileName)),
                  crLfLines(lines + QList<QByteArray>{"line 49", "line 50"}));
        // Checked as EXPECT, not ASSERT, so a failed load still lets the case report what the rows
        // then hold.
        EXPECT_TRUE(slotStore.load().succeeded());
    }

    QByteArray savedFile() const
    {
        // Reads the same path loadStore wrote, so a case compares the saved bytes against the
        // exact file it started from.
        return readFile(QDir(folder.path()).filePath(QString::fromLatin1(SlotStore::kFileName)));
    }
};

TEST_F(SlotRowsTest, EachFieldOfEachSlotIsShownInItsOwnEdit)
{
    loadStore();
    // The edits take the loaded values when the rows are shown; before show they do not reflect
    // loadStore.
    rows.show();
    for (int k : {1, 7, 16}) {
        const QString n = QString::number(k);
        EXPECT_EQ(rows.row(k).path->text(), "/slot/" + n);
        EXPECT_EQ(rows.row(k).exe->text(), "prog-" + n);
        EXPECT_EQ(rows.row(k).name->text(), "Caption " + n);
    }
}

TEST_F(SlotRowsTest, WhatTheEditsHoldGoesBackToItsOwnLinesOnly)
{
    loadStore();
    rows.show();
    // Edits change only the widgets; nothing reaches the store until rows.store() copies them
    // back.
    rows.row(5).exe->setText(QStringLiteral("gedit"));
    rows.row(16).name->setText(QString());
    // store() must come before save(), or the file would still hold the loaded values.
    rows.store();
    ASSERT_TRUE(slotStore.save().succeeded());

    QList<QByteArray> lines;
    for (int k = 1; k <= SlotStore::kSlots; ++k) {
        const QByteArray n = QByteArray::number(k);
        // An empty QByteArray becomes a bare CRLF line, so slot 16 keeps its place with an empty
        // caption rather than dropping a line.
        lines << "/slot/" + n << (k == 5 ? QByteArray("gedit") : "prog-" + n)
              << (k == 16 ? QByteArray() : "Caption " + n);
    }
    EXPECT_EQ(savedFile(), crLfLines(lines + QList<QByteArray>{"line 49", "line 50"}));
}

TEST_F(SlotRowsTest, ACaptionFromTheFileStaysWholeBeyondTheTypingLimit)
{
    // The string is exactly 30 characters, past the 16 a user may type; setText from the file
    // bypasses that limit and keeps every character.
    rows.setText(3, SlotField::Caption, QStringLiteral("A caption of thirty characters"));
    EXPECT_EQ(rows.text(3, SlotField::Caption), QStringLiteral("A caption of thirty characters"));
}

TEST_F(SlotRowsTest, ASlotWithoutAProgramIsEmptyWhateverItsFolderAndCaption)
{
    // The program is a space, a space and a tab: blank after trimming, so the slot is empty even
    // with a folder and a caption.
    rows.setValues(2, {QStringLiteral("/home"), QStringLiteral("  \t"), QStringLiteral("Notes")});
    EXPECT_TRUE(rows.isEmpty(2));
    // Slot 3 was never set, which also counts as empty.
    EXPECT_TRUE(rows.isEmpty(3));
    rows.setText(3, SlotField::Executable, QStringLiteral("xterm"));
    EXPECT_FALSE(rows.isEmpty(3));
}

TEST_F(SlotRowsTest, ASlotAsksToOpenItsProgramInItsFolderEvenAnEmptyOne)
{
    rows.setValues(4, {QStringLiteral("~/x"), QStringLiteral("gnome-calculator --mode=basic"), QStringLiteral("Calc")});
    // The folder "~/x" is handed on as typed, with no expansion of the tilde.
    EXPECT_EQ(rows.request(4), LaunchRequest::open(QStringLiteral("gnome-calculator --mode=basic"), QStringLiteral("~/x")));
    rows.setText(4, SlotField::Folder, QString());
    // An empty folder still yields an empty QString folder, not std::nullopt; presets are the ones
    // that pass no folder.
    EXPECT_EQ(rows.request(4), LaunchRequest::open(QStringLiteral("gnome-calculator --mode=basic"), QString()));
}

TEST_F(SlotRowsTest, AWholeSlotSetIsShownInItsThreeEditsAndReported)
{
    rows.setValues(6, {QStringLiteral("/tmp"), QStringLiteral("xterm -e top"), QStringLiteral("Top")});
    EXPECT_EQ(rows.values(6), (SlotValues{QStringLiteral("/tmp"), QStringLiteral("xterm -e top"), QStringLiteral("Top")}));
    EXPECT_EQ(rows.row(6).name->text(), QStringLiteral("Top"));
    EXPECT_EQ(rows.row(6).exe->text(), QStringLiteral("xterm -e top"));
    EXPECT_EQ(rows.row(6).path->text(), QStringLiteral("/tmp"));
    // setValues reports the slot once through changed, whichever of its three edits actually
    // differed.
    EXPECT_EQ(changed, QList<int>{6});
    rows.setText(6, SlotField::Folder, QStringLiteral("/"));
    // A single setText changes one edit only and adds nothing to changed, which stays {6}.
    EXPECT_EQ(changed, QList<int>{6}) << "one edit typed or set is no whole slot";
}

TEST_F(SlotRowsTest, AnEditThatHoldsTheTextKeepsItsOwnUndo)
{
    // insert() goes through the edit's own undo stack, unlike setText, which clears it.
    rows.row(7).exe->insert(QStringLiteral("gedit"));
    ASSERT_TRUE(rows.row(7).exe->isUndoAvailable());
    // The program edit already holds "gedit", so setValues must leave that edit alone; replacing
    // its text would wipe the undo checked next.
    rows.setValues(7, {QString(), QStringLiteral("gedit"), QStringLiteral("Editor")});
    EXPECT_TRUE(rows.row(7).exe->isUndoAvailable());
    EXPECT_EQ(rows.row(7).name->text(), QStringLiteral("Editor"));
}

TEST_F(SlotRowsTest, RowsAreFoundByAnyOfTheirEdits)
{
    EXPECT_EQ(rows.rowOf(rows.row(9).path), 9);
    EXPECT_EQ(rows.rowOf(rows.row(1).name), 1);
    // A widget that is not one of the edits, the page itself or a null pointer gives 0, which is
    // never a slot number.
    EXPECT_EQ(rows.rowOf(&page), 0);
    EXPECT_EQ(rows.rowOf(nullptr), 0);
    // box() and row() reach the same edit, so a field enum and a row member name the same widget.
    EXPECT_EQ(rows.box(12, SlotField::Executable), rows.row(12).exe);
}

TEST_F(SlotRowsTest, AMoveTakesTheEditedSlotsThroughTheStoreKeepingTheCarriedLines)
{
    loadStore();
    rows.show();
    // Edited but not stored: the move must still carry "edited-2", so it takes the edits' text
    // through the store rather than the loaded values.
    rows.row(2).exe->setText(QStringLiteral("edited-2"));
    // Moving slot 2 to 4 shifts slots 3 and 4 up one: 3 lands on 2 and 4 lands on 3.
    rows.move({2, 4});
    EXPECT_EQ(rows.values(4), (SlotValues{QStringLiteral("/slot/2"), QStringLiteral("edited-2"), QStringLiteral("Caption 2")}));
    EXPECT_EQ(rows.values(2), (SlotValues{QStringLiteral("/slot/3"), QStringLiteral("prog-3"), QStringLiteral("Caption 3")}));
    EXPECT_EQ(rows.values(3), (SlotValues{QStringLiteral("/slot/4"), QStringLiteral("prog-4"), QStringLiteral("Caption 4")}));
    // Every slot whose contents changed is reported once, in ascending order, including the one
    // that was moved.
    EXPECT_EQ(changed, (QList<int>{2, 3, 4}));
    ASSERT_TRUE(slotStore.save().succeeded());
    // The two carried lines stay at the end of the file; the move rewrote only slot lines.
    EXPECT_TRUE(savedFile().endsWith("line 49\r\nline 50\r\n"));
}

} // namespace
