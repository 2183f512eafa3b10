#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

// What the shell layer has decided to do with one launch request. Paths and
// arguments are bytes: what the environment gave them need not be text.
struct LaunchPlan {
    enum class Kind { StartProgram, StartEntry, OpenUrl, Fail };

    Kind kind = Kind::Fail;
    QByteArray program; // StartProgram: the executable's path; StartEntry: the entry's path or id
    QList<QByteArray> arguments;
    QByteArray folder; // StartProgram, StartEntry: the working folder
    QUrl url; // OpenUrl: an address, or a local file for its default application
    QString error; // Fail: what was tried, for the user
    QList<QUrl> documents; // StartEntry: for its Exec line's field codes

    static LaunchPlan start(const QByteArray& program, const QList<QByteArray>& arguments, const QByteArray& folder)
    {
        return {Kind::StartProgram, program, arguments, folder, {}, {}, {}};
    }
    static LaunchPlan entry(const QByteArray& pathOrId, const QByteArray& folder)
    {
        return {Kind::StartEntry, pathOrId, {}, folder, {}, {}, {}};
    }
    static LaunchPlan open(const QUrl& url) { return {Kind::OpenUrl, {}, {}, {}, url, {}, {}}; }
    static LaunchPlan fail(const QString& error) { return {Kind::Fail, {}, {}, {}, {}, error, {}}; }
};

// For a button's hint: the command a plan runs, or what it opens or why it cannot.
QString describe(const LaunchPlan& plan);
