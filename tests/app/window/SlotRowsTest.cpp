#include "SlotRows.h"

#include "LaunchRequest.h"
#include "SlotFill.h"
#include "TestFiles.h"
#include "UnshownRows.h"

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
    SlotStore loadedStore()
    {
        QList<QByteArray> lines;
        for (int k = 1; k <= SlotStore::kSlots; ++k) {
            const QByteArray n = QByteArray::number(k);
            lines << "/slot/" + n << "prog-" + n << "Caption " + n;
        }
        writeFile(QDir(folder.path()).filePath(QString::fromLatin1(SlotStore::kFileName)),
                  crLfLines(lines + QList<QByteArray>{"line 49", "line 50"}));
        SlotStore store(folder.path());
        EXPECT_TRUE(store.load().succeeded());
        return store;
    }

    QTemporaryDir folder;
};

TEST_F(SlotRowsTest, EachFieldOfEachSlotIsShownInItsOwnEdit)
{
    rows.show(loadedStore());
    for (int k : {1, 7, 16}) {
        const QString n = QString::number(k);
        EXPECT_EQ(rows.row(k).path->text(), "/slot/" + n);
        EXPECT_EQ(rows.row(k).exe->text(), "prog-" + n);
        EXPECT_EQ(rows.row(k).name->text(), "Caption " + n);
    }
}

TEST_F(SlotRowsTest, WhatTheEditsHoldGoesBackToItsOwnLinesOnly)
{
    SlotStore store = loadedStore();
    rows.show(store);
    rows.row(5).exe->setText(QStringLiteral("gedit"));
    rows.row(16).name->setText(QString());
    rows.store(store);
    ASSERT_TRUE(store.save().succeeded());

    QList<QByteArray> lines;
    for (int k = 1; k <= SlotStore::kSlots; ++k) {
        const QByteArray n = QByteArray::number(k);
        lines << "/slot/" + n << (k == 5 ? QByteArray("gedit") : "prog-" + n)
              << (k == 16 ? QByteArray() : "Caption " + n);
    }
    EXPECT_EQ(readFile(QDir(folder.path()).filePath(QString::fromLatin1(SlotStore::kFileName))),
              crLfLines(lines + QList<QByteArray>{"line 49", "line 50"}));
}

TEST_F(SlotRowsTest, ACaptionFromTheFileStaysWholeBeyondTheTypingLimit)
{
    rows.setText(3, SlotField::Caption, QStringLiteral("A caption of thirty characters"));
    EXPECT_EQ(rows.text(3, SlotField::Caption), QStringLiteral("A caption of thirty characters"));
}

TEST_F(SlotRowsTest, ASlotWithoutAProgramIsEmptyWhateverItsFolderAndCaption)
{
    rows.fill(2, {QStringLiteral("Notes"), QStringLiteral("  \t"), QStringLiteral("/home")});
    EXPECT_TRUE(rows.isEmpty(2));
    EXPECT_TRUE(rows.isEmpty(3));
    rows.setText(3, SlotField::Executable, QStringLiteral("xterm"));
    EXPECT_FALSE(rows.isEmpty(3));
}

TEST_F(SlotRowsTest, ASlotAsksToOpenItsProgramInItsFolderEvenAnEmptyOne)
{
    rows.fill(4, {QStringLiteral("Calc"), QStringLiteral("gnome-calculator --mode=basic"), QStringLiteral("~/x")});
    EXPECT_EQ(rows.request(4), LaunchRequest::open(QStringLiteral("gnome-calculator --mode=basic"), QStringLiteral("~/x")));
    rows.setText(4, SlotField::Folder, QString());
    EXPECT_EQ(rows.request(4), LaunchRequest::open(QStringLiteral("gnome-calculator --mode=basic"), QString()));
}

} // namespace
