#pragma once

// Needs the launch library, whose interface it implements.
#include "launch/ErrorReporter.h"
#include "launch/LaunchRequest.h"
#include "launch/Shell.h"

#include <QList>
#include <QStringList>
#include <QWidget>

// Keeps what the launcher asked of the desktop instead of starting anything,
// and whether the window was minimised at each request.
class FakeShell final : public Shell {
public:
    void execute(const LaunchRequest& request) override
    {
        requests << request;
        minimisedAtLaunch << (window && window->isMinimized());
        if (failNext && errors) {
            failNext = false;
            errors->showError(QStringLiteral("Cannot find \"%1\".").arg(request.file));
        }
    }
    void openAddress(const QString& address) override
    {
        addresses << address;
        minimisedAtLaunch << (window && window->isMinimized());
    }
    QString explain(const LaunchRequest& request) const override
    {
        return QStringLiteral("runs %1 in %2").arg(request.file, request.folder.value_or(QStringLiteral("no folder")));
    }
    // The program box names the icon: enough to see which slot asked when.
    QString iconName(const LaunchRequest& request) const override { return request.file; }
    // A document or an address is a slot's own, as the desktop would open it.
    bool takesDocuments(const LaunchRequest& request) const override
    {
        return !request.file.contains(u'.') && !request.file.contains(u':');
    }
    QWidget* window = nullptr;
    // The next launch fails, reported as the real shell reports it.
    bool failNext = false;
    ErrorReporter* errors = nullptr;
    QList<LaunchRequest> requests;
    QStringList addresses;
    QList<bool> minimisedAtLaunch;
};
