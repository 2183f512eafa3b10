#pragma once

#include <QObject>

#include <array>
#include <functional>

class QToolButton;
class Shell;
struct LaunchRequest;

// The icons of the slot buttons: what each slot starts shows its icon beside
// the caption, a slot with none its caption alone. Looking icons up reads
// desktop entries and icon themes, so it waits until the window has been
// painted once; after that a slot is looked up again whenever its program
// changes.
class SlotIcons final : public QObject {
    Q_OBJECT

public:
    static constexpr int kSlots = 16;
    static constexpr int kIconSize = 22;

    SlotIcons(Shell& shell, const std::array<QToolButton*, kSlots>& buttons,
              std::function<LaunchRequest(int)> requestOf, QObject* parent);

    // Every slot, and from now on each change.
    void start();
    // Slot k's program has changed.
    void refresh(int k);

private:
    void refreshFrom(int k);

    Shell& m_shell;
    std::array<QToolButton*, kSlots> m_buttons;
    std::function<LaunchRequest(int)> m_requestOf;
    bool m_started = false;
};
