/*
 * Tests LineBuffer, which turns file bytes into text with every line break as CRLF and reads or
 * replaces single lines by index. A line is the piece between two breaks, and the piece after the
 * last break counts as a line. Replacing a line leaves every break and every other byte in place.
 * A new buffer holds 78 empty lines. growToLineBreaks only ever adds breaks.
 */
#include "slots/LineBuffer.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The explicit size keeps embedded NUL bytes that a C-string length would cut off.
QByteArray bytes(const char* text, std::size_t size)
{
    return QByteArray(text, qsizetype(size));
}

struct LineEndCase {
    const char* name;
    QByteArray file;
    QByteArray text;
};

class LineEnds : public testing::TestWithParam<LineEndCase> {};

TEST_P(LineEnds, BecomeCrLfOnLoad)
{
    EXPECT_EQ(LineBuffer::fromFileBytes(GetParam().file).text(), GetParam().text);
}

// LF followed by CR is two breaks, not one reversed pair; CR CR LF is a lone CR and then a CRLF.
INSTANTIATE_TEST_SUITE_P(LineBuffer, LineEnds,
    testing::Values(
        LineEndCase{"CrLfKept", "a\r\nb\r\n", "a\r\nb\r\n"},
        LineEndCase{"LoneLf", "a\nb\n", "a\r\nb\r\n"},
        LineEndCase{"LoneCr", "a\rb\r", "a\r\nb\r\n"},
        LineEndCase{"LfCrIsTwoBreaks", "a\n\rb", "a\r\n\r\nb"},
        LineEndCase{"CrCrLfIsTwoBreaks", "a\r\r\nb", "a\r\n\r\nb"},
        LineEndCase{"NoFinalBreak", "a\nb", "a\r\nb"},
        LineEndCase{"NulByteKept", bytes("a\0b\nc", 5), bytes("a\0b\r\nc", 6)},
        LineEndCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<LineEndCase>& info) { return std::string(info.param.name); });

TEST(LineBuffer, StartsAsSeventyEightEmptyLines)
{
    const LineBuffer buffer;
    EXPECT_EQ(buffer.text(), QByteArray("\r\n").repeated(78));
    EXPECT_EQ(buffer.lineBreaks(), 78);
    EXPECT_EQ(buffer.line(77), QByteArray());
}

TEST(LineBuffer, ReadsPiecesBetweenBreaksAndNothingPastTheLast)
{
    const LineBuffer buffer = LineBuffer::fromFileBytes("zero\r\none\r\n\r\nthree");
    EXPECT_EQ(buffer.lineBreaks(), 3);
    EXPECT_EQ(buffer.line(0), "zero");
    EXPECT_EQ(buffer.line(1), "one");
    EXPECT_EQ(buffer.line(2), "");
    EXPECT_EQ(buffer.line(3), "three");
    // An index past the last piece, or a negative one, reads as empty.
    EXPECT_EQ(buffer.line(4), "");
    EXPECT_EQ(buffer.line(-1), "");
}

TEST(LineBuffer, ReplacingALineKeepsEveryBreakWhereItIs)
{
    LineBuffer buffer = LineBuffer::fromFileBytes("a\r\nb\r\nc");
    buffer.setLine(1, "middle");
    buffer.setLine(2, "last");
    buffer.setLine(0, "");
    EXPECT_EQ(buffer.text(), "\r\nmiddle\r\nlast");
}

TEST(LineBuffer, ALineTheTextDoesNotHaveIsNotWritten)
{
    LineBuffer buffer = LineBuffer::fromFileBytes("a\r\nb");
    buffer.setLine(2, "lost");
    EXPECT_EQ(buffer.text(), "a\r\nb");
}

TEST(LineBuffer, LongLinesAndNulBytesStayWhole)
{
    const QByteArray longLine = QByteArray(5000, 'x') + QByteArray(1, '\0') + QByteArray(100, 'y');
    LineBuffer buffer = LineBuffer::fromFileBytes("first\r\n" + longLine + "\r\nlast\r\n");
    EXPECT_EQ(buffer.line(1), longLine);
    buffer.setLine(0, longLine);
    EXPECT_EQ(buffer.line(0), longLine);
    EXPECT_EQ(buffer.line(2), "last");
}

TEST(LineBuffer, GrowsToAGivenNumberOfBreaksAndNeverShrinks)
{
    LineBuffer buffer = LineBuffer::fromFileBytes("a\r\nb");
    // CRLFs are appended until there are three breaks.
    buffer.growToLineBreaks(3);
    EXPECT_EQ(buffer.text(), "a\r\nb\r\n\r\n");
    buffer.growToLineBreaks(1);
    EXPECT_EQ(buffer.lineBreaks(), 3);
}

} // namespace
