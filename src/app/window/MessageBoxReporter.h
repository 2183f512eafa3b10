#pragma once

#include "launch/ErrorReporter.h"

#include <QPointer>
#include <QWidget>

// Errors in a message box titled "Dockrunner" with the error icon and an OK
// button, owned by the launcher's window once there is one.
class MessageBoxReporter final : public ErrorReporter {
public:
    void setOwner(QWidget* owner) { m_owner = owner; }
    void showError(const QString& message) override;

private:
    QPointer<QWidget> m_owner;
};
