#pragma once

#include "Environment.h"
#include "result/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>

// An application's desktop entry, read, looked up and started by GIO's
// GDesktopAppInfo: the Exec line with its field codes, Path, Terminal,
// TryExec and Hidden mean what they mean to the rest of the desktop.
class DesktopEntry {
public:
    // A path (it holds a '/') or a desktop-file id looked up in the
    // applications folders of XDG_DATA_HOME and XDG_DATA_DIRS.
    static DesktopEntry load(const QByteArray& pathOrId);
    // The installed entry whose Exec or TryExec program is this one, if any.
    static DesktopEntry forProgram(const QByteArray& program);

    DesktopEntry(DesktopEntry&&) noexcept;
    DesktopEntry& operator=(DesktopEntry&&) noexcept;
    ~DesktopEntry();

    bool isValid() const { return m_error.isEmpty(); }
    // Why the entry cannot be started, for the user.
    const QString& error() const { return m_error; }
    QString name() const;
    QString commandLine() const;
    // An icon theme name, or an icon file's path.
    QString iconName() const;
    QByteArray fileName() const;

    // Starts the entry detached, with exactly this environment. The working
    // folder is the entry's Path when it has one, else `folder`. Documents
    // reach the program through the Exec line's field codes (%f, %F, %u,
    // %U) as GIO fills them in. Succeeds when the program has started.
    Result<void> launch(const QByteArray& folder, const Environment& environment,
                        const QList<QUrl>& documents = {}) const;

private:
    struct Info;

    DesktopEntry(std::unique_ptr<Info> info, QString error);

    std::unique_ptr<Info> m_info;
    QString m_error;
};
