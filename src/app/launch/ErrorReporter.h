#pragma once

class QString;

// Shows the user an error: on the desktop a message box owned by the launcher.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void showError(const QString& message) = 0;
};
