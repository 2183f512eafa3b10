#pragma once

#include <QByteArray>

class TMainFrm;

// What a later start over the same data folder does to the running launcher:
// restores it when minimised, expands it as F10 does and asks for it to come
// to the front with the keyboard focus. `activationToken` is the later start's
// XDG activation token: a Wayland compositor gives the focus only against one.
void bringToFront(TMainFrm& window, const QByteArray& activationToken);
