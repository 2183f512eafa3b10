#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// What a launch button asks of the shell: open this file in this working
// folder. A slot always names a folder, possibly an empty one; a preset names
// none and leaves the choice to the shell. A file or address dropped on a
// slot is a document for the slot's program.
struct LaunchRequest {
    QString file;
    std::optional<QString> folder;
    QList<QUrl> documents;

    static LaunchRequest open(const QString& file, std::optional<QString> folder);
    static LaunchRequest openWith(const QString& file, std::optional<QString> folder, QList<QUrl> documents);

    friend bool operator==(const LaunchRequest&, const LaunchRequest&) = default;
};

// For messages and test failures: open "file" in "folder" (or in no folder).
QString describe(const LaunchRequest& request);
