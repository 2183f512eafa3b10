#pragma once

#include <QCoreApplication>
#include <QString>

class Shell;
class SlotRows;

// The hints of the slot and preset buttons, worked out when one is about to
// show so that they say what a click would do now: a slot's names its key
// and the command the shell would run (an empty slot's, where to fill it
// in), a preset's the program that stands in for its Windows tool here.
class SlotHints {
    Q_DECLARE_TR_FUNCTIONS(SlotHints)

public:
    explicit SlotHints(const Shell& shell);

    QString forSlot(int slot, const SlotRows& rows) const;
    QString forPreset(int preset) const;

private:
    const Shell& m_shell;
};
