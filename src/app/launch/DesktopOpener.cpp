/*
 * Builds the system DesktopOpener: addresses are opened through QDesktopServices, and whether a
 * default file manager exists is asked of xdg-mime only when needed.
 */
#include "DesktopOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

// Only asked when the file-manager preset is clicked, never at start-up.
bool queryDefaultFileManager()
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                              QStringLiteral("inode/directory")});
    constexpr int kTimeoutMs = 3000;
    // Waits at most three seconds; on timeout the query is killed and reaped, and the answer is
    // no.
    if (!query.waitForFinished(kTimeoutMs)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    // Yes only for a normal exit with code 0 and a non-blank answer naming a desktop file.
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
        && !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

DesktopOpener DesktopOpener::system()
{
    return {[](const QUrl& url) { return QDesktopServices::openUrl(url); }, queryDefaultFileManager};
}
