#include "slots/DataFile.h"

#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kName = QStringLiteral("dockrun.kjt");

bool isRoot()
{
    return ::geteuid() == 0;
}

class DataFileTest : public testing::Test {
protected:
    QString path() const { return m_folder.filePath(kName); }

    QTemporaryDir m_folder;
    DataFile m_file{m_folder.path(), kName};
};

TEST_F(DataFileTest, SavesBytesExactlyAndReadsThemBack)
{
    const QByteArray bytes("a\r\n\xe9\0tail", 10);
    EXPECT_EQ(m_file.save(bytes), Result<void>::success());
    EXPECT_EQ(readFile(path()), bytes);
    EXPECT_EQ(m_file.load(), Result<QByteArray>::success(bytes));
}

TEST_F(DataFileTest, AMissingFileIsReportedAndCreatedAtSave)
{
    EXPECT_EQ(m_file.load(), Result<QByteArray>::failure(QStringLiteral("Cannot open file dockrun.kjt")));
    EXPECT_EQ(m_file.save("new"), Result<void>::success());
    EXPECT_EQ(readFile(path()), "new");
}

// A file that is there but could not be read is left as it is: saving what
// the launcher holds instead would replace the user's data with empty slots.
TEST_F(DataFileTest, AnExistingFileThatCouldNotBeReadIsNotReplaced)
{
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(kName)); // unreadable as a file, even for root
    EXPECT_EQ(m_file.load(), Result<QByteArray>::failure(QStringLiteral("Cannot open file dockrun.kjt")));
    ASSERT_TRUE(QDir(m_folder.path()).rmdir(kName));
    writeFile(path(), "the user's slots");

    const Result<void> saved = m_file.save("empty slots");
    EXPECT_TRUE(saved.error().startsWith(QStringLiteral("dockrun.kjt was not saved"))) << saved.error().toStdString();
    EXPECT_EQ(readFile(path()), "the user's slots");
}

TEST_F(DataFileTest, AFileWithoutReadPermissionIsNotReplaced)
{
    if (isRoot())
        GTEST_SKIP() << "root reads any file: the directory case above covers this as root";
    writeFile(path(), "the user's slots");
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    EXPECT_EQ(m_file.load(), Result<QByteArray>::failure(QStringLiteral("Cannot open file dockrun.kjt")));
    EXPECT_TRUE(m_file.save("empty slots").failed());
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(readFile(path()), "the user's slots");
}

TEST_F(DataFileTest, AFolderThatIsAFileCannotBeSavedInto)
{
    const QString notAFolder = m_folder.filePath(QStringLiteral("plain-file"));
    writeFile(notAFolder, "x");
    DataFile file(notAFolder, kName);
    EXPECT_EQ(file.load(), Result<QByteArray>::failure(QStringLiteral("Cannot open file dockrun.kjt")));
    EXPECT_EQ(file.save("slots"), Result<void>::failure(QStringLiteral("Cannot create file dockrun.kjt")));
}

TEST_F(DataFileTest, AReadOnlyFolderCannotBeSavedInto)
{
    if (isRoot())
        GTEST_SKIP() << "root writes into read-only folders: see AFolderThatIsAFileCannotBeSavedInto";
    ASSERT_TRUE(QFile::setPermissions(m_folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const Result<void> saved = m_file.save("slots");
    QFile::setPermissions(m_folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(saved, Result<void>::failure(QStringLiteral("Cannot create file dockrun.kjt")));
    EXPECT_FALSE(QFile::exists(path()));
}

// A write that fails half-way (here: the file-size limit, which stops root
// too) must leave the old file whole and no temporary file behind.
TEST_F(DataFileTest, AFailedWriteLeavesTheOldFileIntact)
{
    writeFile(path(), "old slots");
    ASSERT_TRUE(m_file.load().succeeded());

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Result<void> written = m_file.save(QByteArray(4096, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(written, Result<void>::failure(QStringLiteral("Cannot create file dockrun.kjt")));
    EXPECT_EQ(readFile(path()), "old slots");
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kName});
}

// A FIFO under the file's name would block a plain open() until a writer
// came; a device or a socket holds no slots either. Such a file is reported
// as unreadable and never replaced by a regular one.
TEST_F(DataFileTest, AFileThatIsNoRegularFileIsReportedAndLeftAlone)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    ::alarm(20); // a blocked open ends the test instead of hanging it
    const Result<QByteArray> read = m_file.load();
    ::alarm(0);
    EXPECT_EQ(read, Result<QByteArray>::failure(QStringLiteral("Cannot open file dockrun.kjt")));
    EXPECT_TRUE(m_file.save("slots").error().startsWith(QStringLiteral("dockrun.kjt was not saved")));
    EXPECT_TRUE(QFileInfo::exists(path()));
    EXPECT_FALSE(QFileInfo(path()).isFile());

    // One that appears while the launcher runs is not replaced either.
    DataFile missingAtStart(m_folder.path(), QStringLiteral("Dockrun.pmj"));
    EXPECT_TRUE(missingAtStart.load().failed());
    const QString later = m_folder.filePath(QStringLiteral("Dockrun.pmj"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(later).constData(), 0600), 0);
    EXPECT_EQ(missingAtStart.save("sites"), Result<void>::failure(QStringLiteral("Cannot create file Dockrun.pmj")));
    EXPECT_FALSE(QFileInfo(later).isFile());
}

TEST_F(DataFileTest, ASaveKeepsTheFilesPermissionsAndFollowsALink)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("slots.txt"));
    writeFile(target, "old");
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadGroup));
    const QFileDevice::Permissions permissions = QFile::permissions(target);
    ASSERT_TRUE(QFile::link(target, path()));
    ASSERT_EQ(m_file.load(), Result<QByteArray>::success("old"));

    EXPECT_EQ(m_file.save("new"), Result<void>::success());
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(QFile::permissions(target), permissions);
}

// A kill during a save can leave the temporary behind; the next save removes
// it, and nothing else: not the user's own files of like names, not one so
// young that another save may still be writing it.
TEST_F(DataFileTest, ASuccessfulSaveRemovesStaleTemporariesOfItsOwn)
{
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    auto plant = [&](const char* name, const QDateTime& modified) {
        const QString file = m_folder.filePath(QString::fromLatin1(name));
        writeFile(file, "left over");
        QFile f(file);
        if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(modified, QFileDevice::FileModificationTime))
            qFatal("cannot age %s", name);
    };
    plant(".dockrun.kjt.saving-Ab3xQ9", old);
    plant(".dockrun.kjt.saving-young1", QDateTime::currentDateTime());
    plant("dockrun.kjt.backup", old);
    plant("dockrun.kjt.Ab3xQ9", old);
    plant(".dockrun.kjt.saving-Ab3xQ9x", old);
    plant(".dockrun.kjt.saving-Ab3x-9", old);
    plant(".Dockrun.pmj.saving-Ab3xQ9", old);

    EXPECT_TRUE(m_file.load().failed());
    EXPECT_EQ(m_file.save("slots"), Result<void>::success());
    QStringList left = QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(left, (QStringList{".Dockrun.pmj.saving-Ab3xQ9", ".dockrun.kjt.saving-Ab3x-9", ".dockrun.kjt.saving-Ab3xQ9x",
                                 ".dockrun.kjt.saving-young1", "dockrun.kjt", "dockrun.kjt.Ab3xQ9",
                                 "dockrun.kjt.backup"}));
}

} // namespace
