#pragma once

#include "SlotMove.h"
#include "SlotValues.h"

// The 16 slots as the actions on them see them: what a slot holds, and the
// two changes a drop, a clear, a move or a menu makes. The store implements
// it over the file's bytes, the window over its boxes.
class SlotTable {
public:
    virtual ~SlotTable() = default;
    virtual SlotValues values(int slot) const = 0;
    virtual void setValues(int slot, const SlotValues& values) = 0;
    virtual void move(SlotMove move) = 0;
};
