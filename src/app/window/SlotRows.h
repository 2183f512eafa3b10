#pragma once

#include "SlotStore.h"

#include <QString>

#include <array>

class CaptionEdit;
class QLineEdit;
struct LaunchRequest;
struct SlotFill;

// The "Configure" page's 16 rows as the slots they show: slot k's caption,
// program and folder edits (`namek`, `exek`, `pathk`), what the slot file's
// fields are shown in at start and taken from at exit. The edits are the
// page's; this only reads and writes them.
class SlotRows {
public:
    struct Row {
        CaptionEdit* name = nullptr;
        QLineEdit* exe = nullptr;
        QLineEdit* path = nullptr;
    };

    void setRow(int slot, Row row) { m_rows[slot - 1] = row; }
    const Row& row(int slot) const { return m_rows[slot - 1]; }

    QString text(int slot, SlotField field) const;
    void setText(int slot, SlotField field, const QString& text);
    // Every field of every slot from the store into its edit, and back.
    void show(const SlotStore& store);
    void store(SlotStore& store) const;

    // A slot without a program starts nothing.
    bool isEmpty(int slot) const;
    // What slot k's button asks of the shell: its program in its folder.
    LaunchRequest request(int slot) const;
    // What a drop on the slot puts in its three edits.
    void fill(int slot, const SlotFill& fill);

private:
    template <typename Visit>
    static void forEachField(Visit visit);

    std::array<Row, SlotStore::kSlots> m_rows{};
};
