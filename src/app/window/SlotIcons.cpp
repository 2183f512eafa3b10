#include "SlotIcons.h"

#include "launch/LaunchRequest.h"
#include "launch/Shell.h"

#include <QIcon>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

namespace {

QIcon iconNamed(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (name.startsWith(QLatin1Char('/')))
        return QIcon(name);
    return QIcon::fromTheme(name);
}

} // namespace

SlotIcons::SlotIcons(Shell& shell, const std::array<QToolButton*, kSlots>& buttons,
                     std::function<LaunchRequest(int)> requestOf, QObject* parent)
    : QObject(parent)
    , m_shell(shell)
    , m_buttons(buttons)
    , m_requestOf(std::move(requestOf))
{
}

void SlotIcons::start()
{
    // Outside a desktop that names its theme Qt knows only hicolor, which
    // holds few of the icons applications name; some platforms (offscreen)
    // do not even look in the desktop's icon folders.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    QStringList searchPaths = QIcon::themeSearchPaths();
    for (const QString& folder :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory)) {
        if (!searchPaths.contains(folder))
            searchPaths << folder;
    }
    QIcon::setThemeSearchPaths(searchPaths);
    m_started = true;
    refreshFrom(1);
}

// One slot per turn of the event loop: reading the installed entries for
// each may take a while on a desktop with many, and the window stays live.
void SlotIcons::refreshFrom(int k)
{
    refresh(k);
    if (k < kSlots)
        QTimer::singleShot(0, this, [this, k] { refreshFrom(k + 1); });
}

void SlotIcons::refresh(int k)
{
    if (!m_started)
        return;
    const LaunchRequest request = m_requestOf(k);
    const QIcon icon = request.file.trimmed().isEmpty() ? QIcon() : iconNamed(m_shell.iconName(request));
    QToolButton* button = m_buttons[k - 1];
    button->setIcon(icon);
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
}
