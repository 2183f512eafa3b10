#pragma once

#include <QList>

class QWidget;

// The order Tab takes through the window, set in one go: each widget's
// successor is the next in the list, and the last leads round to the first.
// Widgets that cannot take the focus now (hidden, disabled, NoFocus) are
// passed over by Tab as always, wherever they stand.
class FocusChain {
public:
    static void link(const QList<QWidget*>& widgets);
};
