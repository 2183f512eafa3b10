/*
 * Tests TextCodec's three static functions. decode reads bytes as UTF-8 when they are valid UTF-8
 * and as Windows-1252 otherwise, and detect picks a file's encoding by the same rule. encode
 * writes the preferred encoding, falling back to UTF-8 when that encoding cannot hold a character.
 * The checks require every byte from 1 to 255 to survive a Windows-1252 round trip, and a byte
 * order mark to be kept as text.
 */
#include "slots/TextCodec.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCodec, ReadsUtf8WhenValidElseWindows1252)
{
    EXPECT_EQ(TextCodec::decode("plain"), u"plain");
    EXPECT_EQ(TextCodec::decode("\xc3\xa9t\xc3\xa9"), u"\u00e9t\u00e9");
    EXPECT_EQ(TextCodec::decode("\xe9t\xe9"), u"\u00e9t\u00e9");
    // 0x81 has no Windows-1252 character and comes back as U+0081, which is what lets undefined
    // bytes survive the next test.
    EXPECT_EQ(TextCodec::decode("\x80 \x93quoted\x94 \x81"), u"\u20ac \u201cquoted\u201d \u0081");
    // The length is passed explicitly so the literals are not cut off at the NUL, which must stay
    // in the result.
    EXPECT_EQ(TextCodec::decode(QByteArray("a\0b", 3)), QString::fromUtf16(u"a\u0000b", 3));
}

TEST(TextCodec, EveryWindows1252ByteComesBackAsItWas)
{
    QByteArray all;
    for (int byte = 1; byte < 256; ++byte)
        all.append(char(byte));
    ASSERT_EQ(TextCodec::detect(all), TextEncoding::Windows1252);
    EXPECT_EQ(TextCodec::encode(TextCodec::decode(all), TextEncoding::Windows1252), all);
}

TEST(TextCodec, ByteOrderMarkIsKept)
{
    const QByteArray line("\xef\xbb\xbfpath");
    EXPECT_EQ(TextCodec::encode(TextCodec::decode(line), TextEncoding::Utf8), line);
}

TEST(TextCodec, WritesThePreferredEncodingWhenItHoldsTheText)
{
    EXPECT_EQ(TextCodec::encode(u"Caf\u00e9 \u20ac"_qs, TextEncoding::Windows1252), "Caf\xe9 \x80");
    EXPECT_EQ(TextCodec::encode(u"Caf\u00e9"_qs, TextEncoding::Utf8), "Caf\xc3\xa9");
    // No Windows-1252 byte for this letter: UTF-8 rather than a lost character.
    EXPECT_EQ(TextCodec::encode(u"\u0142\u00e9"_qs, TextEncoding::Windows1252), "\xc5\x82\xc3\xa9");
}

TEST(TextCodec, DetectsTheFilesEncoding)
{
    EXPECT_EQ(TextCodec::detect("ascii only\r\n"), TextEncoding::Utf8);
    EXPECT_EQ(TextCodec::detect("caf\xc3\xa9\r\n"), TextEncoding::Utf8);
    EXPECT_EQ(TextCodec::detect("caf\xe9\r\n"), TextEncoding::Windows1252);
}

} // namespace
