#pragma once

// A desktop that takes every request and does nothing, for benches that
// drive the launcher's window without starting programs or showing boxes.

#include "launch/ErrorReporter.h"
#include "launch/LaunchRequest.h"
#include "launch/Shell.h"

#include <QString>

class NoShell final : public Shell {
public:
    void execute(const LaunchRequest&) override {}
    void openAddress(const QString&) override {}
    QString explain(const LaunchRequest&) const override { return {}; }
    QString iconName(const LaunchRequest&) const override { return {}; }
    bool takesDocuments(const LaunchRequest&) const override { return false; }
};

class NoReporter final : public ErrorReporter {
public:
    void showError(const QString&) override {}
};
