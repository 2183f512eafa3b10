#pragma once

#include <QColor>

class QToolButton;

// The colour a style paints a tool button's face in: not quite the palette's
// button colour, which styles shade (Fusion lightens a dark one by a fifth
// and gives every face a slight gradient). Text must read on what is painted.
class ButtonGround {
public:
    // The colour at the middle of the button's face, painted without text.
    static QColor of(const QToolButton& button);
};
