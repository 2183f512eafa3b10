#pragma once

#include "SlotStore.h"
#include "SlotTable.h"

#include <array>
#include <functional>

class CaptionEdit;
class QLineEdit;
class QObject;

// The "Configure" page's 16 rows as the slots they show: slot k's caption,
// program and folder edits (`namek`, `exek`, `pathk`). The edits hold the
// slots while the launcher runs; the store takes them before each save. A
// move goes through the store, so that the moved slots keep their bytes.
class SlotBoxes final : public SlotTable {
public:
    // `changed` runs for each slot whose boxes were set from code.
    SlotBoxes(SlotStore& store, std::function<void(int)> changed);

    void setRow(int slot, CaptionEdit* name, QLineEdit* exe, QLineEdit* path);
    // The slot whose row holds `widget`; 0 for none.
    int rowOf(const QObject* widget) const;
    QLineEdit* box(int slot, SlotField field) const;

    SlotValues values(int slot) const override;
    void setValues(int slot, const SlotValues& values) override;
    void move(SlotMove move) override;

    // Every slot from the store into its boxes, and back.
    void showStore();
    void keepInStore();

private:
    struct Row {
        CaptionEdit* name = nullptr;
        QLineEdit* exe = nullptr;
        QLineEdit* path = nullptr;
    };
    void show(int slot, const SlotValues& values);

    SlotStore& m_store;
    std::function<void(int)> m_changed;
    std::array<Row, SlotStore::kSlots> m_rows{};
};
