/*
 * Reads the label in one pass, dropping each "&" that marks the next character and keeping that
 * character in the shown text.
 */
#include "TabLabel.h"

TabLabel TabLabel::parse(const QString& label)
{
    TabLabel parsed;
    for (qsizetype i = 0; i < label.size(); ++i) {
        const bool marker = label[i] == QLatin1Char('&') && i + 1 < label.size();
        if (!marker) {
            parsed.shown += label[i];
            continue;
        }
        ++i;
        // Only the first marked letter becomes the key: "&a&b" shows "ab" with key 'A'; "&&" adds
        // one "&" and no key.
        if (label[i] != QLatin1Char('&') && parsed.key.isNull())
            parsed.key = label[i].toUpper();
        parsed.shown += label[i];
    }
    return parsed;
}
