#pragma once

#include "TextSpan.h"

#include <QStringView>

namespace sites {

// The word a double-click at caret position `position` selects, the way a
// classic edit control picks it: a word is a run of characters between white
// space (blanks, tabs, line breaks), so dots, slashes and hyphens belong to
// it and "news.example.org/path" is one word. The caret may stand just after
// the word's last character. A click in white space selects nothing: an empty
// span at `position` (a run of blanks is no site name).
TextSpan wordAt(QStringView text, qsizetype position);

} // namespace sites
