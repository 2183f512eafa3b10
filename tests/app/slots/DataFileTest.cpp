#include "DataFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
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
    EXPECT_EQ(m_file.save(bytes), QString());
    EXPECT_EQ(readFile(path()), bytes);
    const DataFile::Read read = m_file.load();
    EXPECT_EQ(read.error, QString());
    EXPECT_EQ(read.bytes, bytes);
}

TEST_F(DataFileTest, AMissingFileIsReportedAndCreatedAtSave)
{
    EXPECT_EQ(m_file.load().error, QStringLiteral("Cannot open file dockrun.kjt"));
    EXPECT_EQ(m_file.save("new"), QString());
    EXPECT_EQ(readFile(path()), "new");
}

// A file that is there but could not be read is left as it is: saving what
// the launcher holds instead would replace the user's data with empty slots.
TEST_F(DataFileTest, AnExistingFileThatCouldNotBeReadIsNotReplaced)
{
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(kName)); // unreadable as a file, even for root
    EXPECT_EQ(m_file.load().error, QStringLiteral("Cannot open file dockrun.kjt"));
    ASSERT_TRUE(QDir(m_folder.path()).rmdir(kName));
    writeFile(path(), "the user's slots");

    const QString error = m_file.save("empty slots");
    EXPECT_TRUE(error.startsWith(QStringLiteral("dockrun.kjt was not saved"))) << error.toStdString();
    EXPECT_EQ(readFile(path()), "the user's slots");
}

TEST_F(DataFileTest, AFileWithoutReadPermissionIsNotReplaced)
{
    if (isRoot())
        GTEST_SKIP() << "root reads any file: the directory case above covers this as root";
    writeFile(path(), "the user's slots");
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    EXPECT_EQ(m_file.load().error, QStringLiteral("Cannot open file dockrun.kjt"));
    EXPECT_FALSE(m_file.save("empty slots").isEmpty());
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(readFile(path()), "the user's slots");
}

TEST_F(DataFileTest, AFolderThatIsAFileCannotBeSavedInto)
{
    const QString notAFolder = m_folder.filePath(QStringLiteral("plain-file"));
    writeFile(notAFolder, "x");
    DataFile file(notAFolder, kName);
    EXPECT_EQ(file.load().error, QStringLiteral("Cannot open file dockrun.kjt"));
    EXPECT_EQ(file.save("slots"), QStringLiteral("Cannot create file dockrun.kjt"));
}

TEST_F(DataFileTest, AReadOnlyFolderCannotBeSavedInto)
{
    if (isRoot())
        GTEST_SKIP() << "root writes into read-only folders: see AFolderThatIsAFileCannotBeSavedInto";
    ASSERT_TRUE(QFile::setPermissions(m_folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString error = m_file.save("slots");
    QFile::setPermissions(m_folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(error, QStringLiteral("Cannot create file dockrun.kjt"));
    EXPECT_FALSE(QFile::exists(path()));
}

// A write that fails half-way (here: the file-size limit, which stops root
// too) must leave the old file whole and no temporary file behind.
TEST_F(DataFileTest, AFailedWriteLeavesTheOldFileIntact)
{
    writeFile(path(), "old slots");
    ASSERT_EQ(m_file.load().error, QString());

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString error = m_file.save(QByteArray(4096, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(error, QStringLiteral("Cannot create file dockrun.kjt"));
    EXPECT_EQ(readFile(path()), "old slots");
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList{kName});
}

} // namespace
