/*
 * Builds the tooltip text of the slot and preset buttons from the shell's own explanation of what
 * a click would launch.
 */
#include "SlotHints.h"

#include "Page.h"
#include "SlotKeys.h"
#include "SlotRows.h"
#include "TabLabel.h"
#include "WindowLayout.h"
#include "launch/LaunchRequest.h"
#include "launch/Shell.h"

#include <QCoreApplication>

SlotHints::SlotHints(const Shell& shell)
    : m_shell(shell)
{
}

QString SlotHints::forSlot(int slot, const SlotRows& rows) const
{
    // The "Configure" tab's label in the form TabLabel::parse gives for display, used to name the
    // page in an empty slot's hint.
    const QString configure
        = TabLabel::parse(QCoreApplication::translate("Page", WindowLayout::pageLabel(Page::Configure))).shown;
    const QString command = rows.isEmpty(slot) ? tr("an empty slot: click to fill it in on \"%1\"").arg(configure)
                                               : m_shell.explain(rows.request(slot));
    return tr("%1: %2", "a slot's key: what it does").arg(SlotKeys::keyName(slot), command);
}

QString SlotHints::forPreset(int preset) const
{
    // Presets are 1-based indexes into WindowLayout::kPresets.
    const QString file = QString::fromLatin1(WindowLayout::kPresets[preset - 1].file);
    return tr("%1 here: %2", "a Windows tool's file: what stands in for it")
        .arg(file, m_shell.explain(LaunchRequest::open(file, std::nullopt)));
}
