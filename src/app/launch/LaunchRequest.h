#pragma once

#include <QString>

#include <optional>

// What a launch button asks of the shell: open this file in this working
// folder. A slot always names a folder, possibly an empty one; a preset names
// none and leaves the choice to the shell.
struct LaunchRequest {
    QString file;
    std::optional<QString> folder;

    static LaunchRequest open(const QString& file, std::optional<QString> folder);

    friend bool operator==(const LaunchRequest&, const LaunchRequest&) = default;
};

// For messages and test failures: open "file" in "folder" (or in no folder).
QString describe(const LaunchRequest& request);
