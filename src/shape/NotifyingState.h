#pragma once

#include <functional>

namespace shape {

/// The settings of a pen or brush that its owning control listens to: a
/// change of value, and only a change, calls OnChange once with the sender.
template <typename Sender, typename Settings>
class NotifyingState {
public:
    /// Every setting at once.
    const Settings& State() const { return m_state; }

    /// Called after every change of a setting (the owning control repaints).
    std::function<void(const Sender& sender)> OnChange;

protected:
    /// Takes `next` and notifies, when it differs from the settings held.
    void Change(const Settings& next)
    {
        if (next == m_state)
            return;
        m_state = next;
        if (OnChange)
            OnChange(static_cast<const Sender&>(*this));
    }
    /// Changes one field of the settings, as Change().
    template <typename Field>
    void ChangeField(Field Settings::*field, Field value)
    {
        Settings next = m_state;
        next.*field = value;
        Change(next);
    }

    /// The settings held.
    Settings m_state;
};

} // namespace shape
