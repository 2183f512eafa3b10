#include "sites/SiteFile.h"

#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using sites::SiteFile;

namespace {

QString Reversed(const QString& text)
{
    QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    std::reverse(lines.begin(), lines.end());
    return lines.join(u'\n') + u'\n';
}

struct RoundTrip {
    const char* name;
    QByteArray file;
    std::function<QString(const QString&)> edit; // the memo's text at exit, from its text at start
    QByteArray saved;
};

const QByteArray kMixed = QByteArray("caf\xe9.fr\r\n"           // Windows-1252
                                     "\xc3\xa9t\xc3\xa9.org\r\n") // UTF-8
    + QByteArray("nul\0byte\r\n", 10) + QByteArray(5000, 'x') + "\r\nlast line without a break";

const RoundTrip kRoundTrips[] = {
    {"unedited lines go back byte for byte", kMixed, [](const QString& t) { return t; }, kMixed},
    {"lone LF and CR become CR LF", "a\nb\rc\r\n", [](const QString& t) { return t; }, "a\r\nb\r\nc\r\n"},
    {"equal texts from different bytes each keep theirs", "\xe9\r\n\xc3\xa9\r\n",
     [](const QString& t) { return t; }, "\xe9\r\n\xc3\xa9\r\n"},
    {"editing one of equal lines leaves the others their bytes", "\xe9\r\n\xc3\xa9\r\n\xe9\r\n",
     [](const QString& t) { return QStringLiteral("new") + t.mid(1); }, "new\r\n\xc3\xa9\r\n\xe9\r\n"},
    {"sorted lines keep their own bytes", "z\xe9.fr\r\n\xc3\xa9" "a.org",
     [](const QString& t) { return Reversed(t); }, "\xc3\xa9" "a.org\r\nz\xe9.fr\r\n"},
    {"moved lines shown alike keep their own bytes in order", "a.org\r\nx\xe2\x80\xa9.org\r\nx\xef\xbf\xbd.org\r\n",
     [](const QString& t) { return Reversed(t); }, "x\xef\xbf\xbd.org\r\nx\xe2\x80\xa9.org\r\na.org\r\n"},
    {"a new line goes in the file's Windows-1252", "caf\xe9.fr\r\n",
     [](const QString& t) { return t + QStringLiteral("ni\u00f1o.es"); }, "caf\xe9.fr\r\nni\xf1o.es"},
    {"a new line goes in the file's UTF-8", "a.org\r\n",
     [](const QString& t) { return t + QStringLiteral("ni\u00f1o.es\n"); }, "a.org\r\nni\xc3\xb1o.es\r\n"},
    {"an empty file stays empty", "", [](const QString& t) { return t; }, ""},
};

class SiteFileTest : public testing::Test {
protected:
    QString path() const { return m_folder.filePath(QStringLiteral("Dockrun.pmj")); }

    QTemporaryDir m_folder;
    SiteFile m_file{m_folder.path()};
};

TEST_F(SiteFileTest, RoundTrips)
{
    for (const RoundTrip& trip : kRoundTrips) {
        SiteFile file(m_folder.path());
        writeFile(path(), trip.file);
        ASSERT_EQ(file.load(), Result<void>::success()) << trip.name;
        EXPECT_EQ(file.save(trip.edit(file.text())), Result<void>::success()) << trip.name;
        EXPECT_EQ(readFile(path()), trip.saved) << trip.name;
    }
}

TEST_F(SiteFileTest, TheMemoShowsEachLineInItsOwnEncoding)
{
    writeFile(path(), kMixed.left(20) + "\r\n");
    ASSERT_EQ(m_file.load(), Result<void>::success());
    EXPECT_EQ(m_file.text(), QStringLiteral("caf\u00e9.fr\n\u00e9t\u00e9.org\n\n"));
}

TEST_F(SiteFileTest, AMissingFileIsReportedAndCreatedAtSave)
{
    EXPECT_EQ(m_file.load(), Result<void>::failure(QStringLiteral("Cannot open file Dockrun.pmj")));
    EXPECT_EQ(m_file.text(), QString());
    EXPECT_EQ(m_file.save(u"typed.org"), Result<void>::success());
    EXPECT_EQ(readFile(path()), QByteArray("typed.org"));
}

} // namespace
