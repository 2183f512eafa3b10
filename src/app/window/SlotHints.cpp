#include "SlotHints.h"

#include "LaunchRequest.h"
#include "Page.h"
#include "Shell.h"
#include "SlotKeys.h"
#include "SlotRows.h"
#include "WindowLayout.h"

SlotHints::SlotHints(const Shell& shell)
    : m_shell(shell)
{
}

QString SlotHints::forSlot(int slot, const SlotRows& rows) const
{
    const QString command = rows.isEmpty(slot)
        ? QStringLiteral("an empty slot: click to fill it in on \"%1\"").arg(QLatin1String(WindowLayout::pageCaption(Page::Configure)))
        : m_shell.explain(rows.request(slot));
    return QStringLiteral("%1: %2").arg(SlotKeys::keyName(slot), command);
}

QString SlotHints::forPreset(int preset) const
{
    const QString file = QString::fromLatin1(WindowLayout::kPresets[preset - 1].file);
    return QStringLiteral("%1 here: %2").arg(file, m_shell.explain(LaunchRequest::open(file, std::nullopt)));
}
