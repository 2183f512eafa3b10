#pragma once

#include <QStringView>

#include <algorithm>

// The scheme an address starts with, as addresses spell it: a letter, then
// letters, digits, '+', '-' or '.', up to the first ':'. Shared by the site
// list, which needs "scheme://", and the launcher's programs box, which takes
// any scheme of two characters or more. Checked by hand: a regular expression
// would load and compile the expression engine for this alone, at start-up.
inline qsizetype schemeLength(QStringView text)
{
    const auto isAsciiLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    const auto inScheme = [&](QChar c) {
        return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'.' || c == u'-';
    };
    const qsizetype colon = text.indexOf(u':');
    if (colon < 1 || !isAsciiLetter(text.front()) || !std::all_of(text.cbegin() + 1, text.cbegin() + colon, inScheme))
        return 0;
    return colon;
}
