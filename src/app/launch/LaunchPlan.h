#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// What the shell layer has decided to do with one launch request.
struct LaunchPlan {
    enum class Kind { StartProgram, OpenUrl, Fail };

    Kind kind = Kind::Fail;
    QString program; // StartProgram: the executable's path
    QStringList arguments;
    QString folder; // StartProgram: the working folder
    QUrl url; // OpenUrl: an address, or a local file for its default application
    QString error; // Fail: what was tried, for the user

    static LaunchPlan start(const QString& program, const QStringList& arguments, const QString& folder)
    {
        return {Kind::StartProgram, program, arguments, folder, {}, {}};
    }
    static LaunchPlan open(const QUrl& url) { return {Kind::OpenUrl, {}, {}, {}, url, {}}; }
    static LaunchPlan fail(const QString& error) { return {Kind::Fail, {}, {}, {}, {}, error}; }
};
