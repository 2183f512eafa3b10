#pragma once

#include "DataFile.h"
#include "LineBuffer.h"
#include "TextCodec.h"

#include <QString>

// The three fields of a slot, in the order they stand in the slot file.
enum class SlotField { Folder = 0, Executable = 1, Caption = 2 };

// The 16 slots and their file "dockrun.kjt": lines 1 ... 48 hold folder,
// executable and caption of slot 1, then of slot 2, and so on; the lines after
// them are carried along untouched. The values are kept in the file's line
// buffer as bytes and decoded only when an edit asks for them, so a value the
// user leaves alone is written back byte for byte.
class SlotStore {
public:
    static constexpr int kSlots = 16;
    static constexpr int kFields = 3;
    static constexpr int kSlotLines = kSlots * kFields;
    static constexpr const char* kFileName = "dockrun.kjt";

    explicit SlotStore(const QString& folder);

    // On failure the buffer keeps its 78 empty lines.
    Result<void> load();
    Result<void> save();

    QString text(int slot, SlotField field) const;
    void setText(int slot, SlotField field, const QString& text);

private:
    static int lineOf(int slot, SlotField field);

    DataFile m_file;
    LineBuffer m_buffer;
    // What an edited value is written in: the file's own encoding.
    TextEncoding m_encoding = TextEncoding::Utf8;
};
