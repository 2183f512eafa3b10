#pragma once

#include "WindowLayout.h"
#include "slots/SlotStore.h"

#include <array>

class QToolButton;
class SlotHints;
class SlotRows;

// What the slot and preset buttons tell assistive technology, kept as the
// slots change rather than worked out on hover: a slot button is named by
// its caption ("Empty slot N" without one) and described by its hint, the
// key that starts it and the command it runs; a preset by its hint. The
// hints ask the shell, which may read desktop entries: they are described
// once the window has painted, names at once.
class ButtonDescriptions {
public:
    using SlotButtons = std::array<QToolButton*, SlotStore::kSlots>;
    using PresetButtons = std::array<QToolButton*, WindowLayout::kPresets.size()>;

    ButtonDescriptions(const SlotHints& hints, const SlotRows& rows, const SlotButtons& slotButtons,
                       const PresetButtons& presetButtons);

    // The slot's caption changed.
    void nameSlot(int slot);
    // The slot's command changed (or it was filled whole).
    void describeSlot(int slot);
    // Every button, as the window first paints.
    void describeAll();

private:
    const SlotHints& m_hints;
    const SlotRows& m_rows;
    const SlotButtons& m_slotButtons;
    const PresetButtons& m_presetButtons;
};
