#include "TextCodec.h"

#include <QStringDecoder>

#include <array>

namespace {

// Windows-1252 differs from Latin-1 in 0x80 ... 0x9F only. The five bytes that
// code page leaves undefined map to the C1 controls of the same value, as
// Windows itself converts them, so every byte decodes and encodes back.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
constexpr int kHighFirst = 0x80;
constexpr int kHighEnd = 0xA0;

QString decodeWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const bool high = byte >= kHighFirst && byte < kHighEnd;
        text[i] = QChar(high ? kHighControls[byte - kHighFirst] : char16_t(byte));
    }
    return text;
}

// -1 when the code page has no byte for the character.
int windows1252Byte(char16_t c)
{
    if (c < kHighFirst || (c >= kHighEnd && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return kHighFirst + static_cast<int>(i);
    }
    return -1;
}

bool encodeWindows1252(const QString& text, QByteArray& out)
{
    out.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = windows1252Byte(text[i].unicode());
        if (byte < 0)
            return false;
        out[i] = static_cast<char>(byte);
    }
    return true;
}

// A byte-order mark stays in the text, so that nothing of the line is lost.
QString decodeUtf8(const QByteArray& bytes, bool* valid)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    *valid = !decoder.hasError();
    return text;
}

} // namespace

namespace TextCodec {

TextEncoding detect(const QByteArray& bytes)
{
    bool valid = false;
    decodeUtf8(bytes, &valid);
    return valid ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString decode(const QByteArray& bytes)
{
    bool valid = false;
    QString text = decodeUtf8(bytes, &valid);
    return valid ? text : decodeWindows1252(bytes);
}

QByteArray encode(const QString& text, TextEncoding preferred)
{
    QByteArray bytes;
    if (preferred == TextEncoding::Windows1252 && encodeWindows1252(text, bytes))
        return bytes;
    return text.toUtf8();
}

} // namespace TextCodec
