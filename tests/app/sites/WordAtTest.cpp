/*
 * Tests wordAt, which returns the span of the non-whitespace run touching the caret. A caret right
 * after a word takes that word, and CR and tab count as whitespace. A caret outside the text is
 * clamped to its nearest end. A caret with whitespace, or nothing, on both sides gives an empty
 * span at the caret.
 */
#include "sites/WordAt.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace sites;

TEST(WordAt, SelectsRunsBetweenWhiteSpaceOnly)
{
    const QString text = u"visit news.example.org/path or my-site.net\r\nexample.com\tnext  \nend"_qs;
    struct Case {
        const char* name;
        qsizetype caret;
        const char16_t* word;
    } cases[] = {
        {"caret on a dot", 10, u"news.example.org/path"},
        {"caret on the first letter", 6, u"news.example.org/path"},
        {"caret just after the last letter", 27, u"news.example.org/path"},
        {"hyphen inside the word", 33, u"my-site.net"},
        {"caret at the start of the text", 0, u"visit"},
        {"caret on the CR after a word", 42, u"my-site.net"},
        {"caret on the tab after a word", 55, u"example.com"},
        {"tab is a delimiter on both sides", 56, u"next"},
        {"caret at the end of the text", text.size(), u"end"},
        {"caret beyond the text", text.size() + 7, u"end"},
        {"caret before the text", -3, u"visit"},
    };
    for (const auto& c : cases) {
        const TextSpan span = wordAt(text, c.caret);
        // span.in(text) maps the span back onto the text so it can be compared as a string.
        EXPECT_EQ(span.in(text).toString(), QString::fromUtf16(c.word)) << c.name;
    }
}

TEST(WordAt, WhiteSpaceSelectsNothing)
{
    const QString text = u"a.b.c    d.e.f\r\n\r\nx"_qs;
    struct Case {
        const char* name;
        qsizetype caret;
    } cases[] = {
        {"between blanks", 7},
        {"between CR and LF", 15},
        {"on an empty line", 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordAt(text, c.caret), (TextSpan{c.caret, 0})) << c.name;
    // Empty text at caret 0 must also give an empty span.
    EXPECT_EQ(wordAt(u"", 0), (TextSpan{0, 0})) << "empty text";
}
