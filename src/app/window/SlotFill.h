#pragma once

#include <QString>

class QUrl;

// What dropping a file or an address on a slot puts in its three boxes: a
// desktop entry by its id (or path, when the desktop would not find it by
// id) under its Name; an executable under its file name, run in its own
// folder; anything else as a document or address for its default
// application. Captions keep to the slot's typing limit.
struct SlotFill {
    QString caption;
    QString program;
    QString folder;

    static SlotFill forDropped(const QUrl& url);

    friend bool operator==(const SlotFill&, const SlotFill&) = default;
};
