#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <variant>

// What the shell layer has decided to do with one launch request: each kind
// holds only what it needs. Paths and arguments are bytes: what the
// environment gave them need not be text.
struct StartProgram {
    QByteArray program; // the executable's path
    QList<QByteArray> arguments;
    QByteArray folder; // the working folder

    friend bool operator==(const StartProgram&, const StartProgram&) = default;
};

struct StartEntry {
    QByteArray pathOrId; // a desktop entry's path, or a desktop-file id
    QByteArray folder; // the working folder unless the entry names one

    friend bool operator==(const StartEntry&, const StartEntry&) = default;
};

struct OpenUrl {
    QUrl url; // an address, or a local file for its default application

    friend bool operator==(const OpenUrl&, const OpenUrl&) = default;
};

using LaunchPlan = std::variant<StartProgram, StartEntry, OpenUrl>;

// For a button's hint: the command a plan runs, or what it opens.
QString describe(const LaunchPlan& plan);
