/*
 * Keeps the whole text as one byte array and finds a line by scanning for CR LF pairs from the
 * start. Each line access therefore walks over the earlier lines. fromFileBytes normalises every
 * break first, so the scans only ever look for one form.
 */
#include "LineBuffer.h"

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr int kFreshLines = 78;

QByteArray crLfTimes(int count)
{
    return QByteArray("\r\n").repeated(count);
}

} // namespace

LineBuffer::LineBuffer()
    : m_text(crLfTimes(kFreshLines))
{
}

LineBuffer LineBuffer::fromFileBytes(const QByteArray& bytes)
{
    LineBuffer buffer;
    QByteArray& out = buffer.m_text;
    out.clear();
    // Leaves room for lone CR or LF breaks, which each grow by one byte when turned into CR LF.
    out.reserve(bytes.size() + bytes.size() / 16);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == kCr || c == kLf) {
            out.append("\r\n", 2);
            // A CR followed by LF is a single break: the LF is skipped, so "a\r\nb" keeps one
            // break instead of getting two.
            if (c == kCr && i + 1 < bytes.size() && bytes[i + 1] == kLf)
                ++i;
        } else {
            out.append(c);
        }
    }
    return buffer;
}

int LineBuffer::lineBreaks() const
{
    return static_cast<int>(m_text.count("\r\n"));
}

LineBuffer::Span LineBuffer::span(int i) const
{
    if (i < 0)
        return {-1, 0};
    qsizetype start = 0;
    // Steps past i breaks. For "a\r\nb\r\n", i = 1 gives start 3 and end 4, so span {3, 1}; i = 2
    // gives {6, 0}, the empty last line; i = 3 finds no third break and gives {-1, 0}.
    for (int line = 0; line < i; ++line) {
        const qsizetype brk = m_text.indexOf("\r\n", start);
        if (brk < 0)
            return {-1, 0};
        start = brk + 2;
    }
    const qsizetype end = m_text.indexOf("\r\n", start);
    return {start, (end < 0 ? m_text.size() : end) - start};
}

QByteArray LineBuffer::line(int i) const
{
    const Span s = span(i);
    return s.start < 0 ? QByteArray() : m_text.mid(s.start, s.length);
}

void LineBuffer::setLine(int i, const QByteArray& bytes)
{
    const Span s = span(i);
    if (s.start >= 0)
        m_text.replace(s.start, s.length, bytes);
}

void LineBuffer::growToLineBreaks(int count)
{
    // Only ever grows: a text with count or more breaks is left as it is.
    const int missing = count - lineBreaks();
    if (missing > 0)
        m_text.append(crLfTimes(missing));
}
