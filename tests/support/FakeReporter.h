#pragma once

// Needs the launch library, whose interface it implements.
#include "launch/ErrorReporter.h"

#include <QStringList>

#include <functional>

// Keeps the messages a real reporter would show in a box.
class FakeReporter final : public ErrorReporter {
public:
    void showError(const QString& message) override
    {
        messages << message;
        if (whileShown)
            whileShown();
    }
    QStringList messages;
    // Runs while the box would be open, as a real box's own event loop runs.
    std::function<void()> whileShown;
};
