#include "WordAt.h"

#include <algorithm>

namespace sites {

namespace {

bool IsWordChar(QStringView text, qsizetype i)
{
    return i >= 0 && i < text.size() && !text[i].isSpace();
}

} // namespace

TextSpan wordAt(QStringView text, qsizetype position)
{
    position = std::clamp<qsizetype>(position, 0, text.size());
    // The character right of the caret wins; the one left of it counts when
    // the caret stands at a word's end (a click on its last half character).
    qsizetype anchor = position;
    if (!IsWordChar(text, anchor)) {
        if (!IsWordChar(text, anchor - 1))
            return {position, 0};
        --anchor;
    }
    qsizetype start = anchor;
    while (IsWordChar(text, start - 1))
        --start;
    qsizetype end = anchor + 1;
    while (IsWordChar(text, end))
        ++end;
    return {start, end - start};
}

} // namespace sites
