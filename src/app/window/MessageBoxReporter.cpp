#include "MessageBoxReporter.h"

#include "WindowLayout.h"

#include <QMessageBox>

void MessageBoxReporter::showError(const QString& message)
{
    // A box tied to a minimised window stays hidden with it on many desktops,
    // while it blocks the launcher: after a launch it must show by itself.
    QWidget* owner = m_owner && !m_owner->isMinimized() ? m_owner.data() : nullptr;
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(WindowLayout::kTitle), message, QMessageBox::Ok,
                    owner);
    box.exec();
}
