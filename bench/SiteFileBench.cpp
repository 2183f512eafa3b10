// A long site list through the launcher's path against a bare QPlainTextEdit:
//   site_file_bench launcher FOLDER   the site file FOLDER/Dockrun.pmj loaded
//       by SiteFile into the site memo, read back and saved, as at start and exit;
//   site_file_bench bare FOLDER       the same file read, decoded, put into a
//       QPlainTextEdit with setPlainText, read back with toPlainText and written
//       as the launcher writes its files (AtomicSave: a temporary, fsync, rename).
// Prints the milliseconds from the first read to the file written; the peak
// memory is the process's (bench/sitefile.sh runs both under /usr/bin/time,
// interleaved, and prints the ratios).
#include "files/AtomicSave.h"
#include "sites/SiteFile.h"
#include "sites/SiteMemo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>

#include <cstdio>
#include <cstring>

namespace {

bool Launcher(const QString& folder)
{
    sites::SiteFile file(folder);
    if (file.load().failed())
        return false;
    sites::SiteMemo memo;
    memo.setPlainText(file.text());
    return file.save(memo.siteText()).succeeded();
}

bool Bare(const QString& folder)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(sites::SiteFile::kFileName));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    const QString text = QString::fromUtf8(bytes);
    QPlainTextEdit edit;
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit.setPlainText(text);
    const QString back = edit.toPlainText();
    const QByteArray written = back.toUtf8();
    return AtomicSave::replace(path, written).succeeded();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3 || (std::strcmp(argv[1], "launcher") != 0 && std::strcmp(argv[1], "bare") != 0)) {
        std::fprintf(stderr, "usage: site_file_bench launcher|bare FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QElapsedTimer clock;
    clock.start();
    const bool done = std::strcmp(argv[1], "launcher") == 0 ? Launcher(folder) : Bare(folder);
    if (!done) {
        std::fprintf(stderr, "failed\n");
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(clock.elapsed()));
    return 0;
}
