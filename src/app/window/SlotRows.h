#pragma once

#include "slots/SlotStore.h"
#include "slots/SlotTable.h"

#include <QString>

#include <array>
#include <functional>

class CaptionEdit;
class QLineEdit;
class QObject;
struct LaunchRequest;

// The "Configure" page's 16 rows as the slots they show: slot k's caption,
// program and folder edits (`namek`, `exek`, `pathk`). The edits hold the
// slots while the launcher runs; the store is shown in them at start and
// takes them before each save. A move goes through the store, so that the
// moved slots keep their bytes. The edits are the page's; this only reads and
// writes them.
class SlotRows final : public SlotTable {
public:
    struct Row {
        CaptionEdit* name = nullptr;
        QLineEdit* exe = nullptr;
        QLineEdit* path = nullptr;
    };

    // `changed` runs for each slot whose edits were set as a whole slot
    // (setValues, a move), so that its button can follow.
    explicit SlotRows(SlotStore& store, std::function<void(int)> changed = {});

    void setRow(int slot, Row row) { m_rows.at(slot - 1) = row; }
    const Row& row(int slot) const { return m_rows.at(slot - 1); }
    // The slot whose row holds `widget`; 0 for none.
    int rowOf(const QObject* widget) const;
    QLineEdit* box(int slot, SlotField field) const;

    QString text(int slot, SlotField field) const;
    // An edit that already holds the text is left alone: setting it would
    // empty the edit's own undo for nothing.
    void setText(int slot, SlotField field, const QString& text);
    // Every field of every slot from the store into its edit, and back.
    void show();
    void store();

    SlotValues values(int slot) const override;
    void setValues(int slot, const SlotValues& values) override;
    void move(SlotMove move) override;

    // A slot without a program starts nothing.
    bool isEmpty(int slot) const;
    // What slot k's button asks of the shell: its program in its folder.
    LaunchRequest request(int slot) const;

private:
    template <typename Visit>
    static void forEachField(Visit visit);

    SlotStore& m_store;
    std::function<void(int)> m_changed;
    std::array<Row, SlotStore::kSlots> m_rows{};
};
