/*
 * Checks that RequestReader reaches the same verdict and token whether a request arrives whole or
 * one byte at a time. Each table row goes through readPieces twice: first as a single piece, then
 * split by oneByteEach. Whatever the reader keeps between add calls must therefore give identical
 * results for every split.
 */
#include "startup/RequestReader.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

using Verdict = RequestReader::Verdict;

// Feeds the pieces in order to one fresh reader and returns it, so its verdict covers every byte
// given so far.
RequestReader readPieces(const QList<QByteArray>& pieces)
{
    RequestReader reader;
    for (const QByteArray& piece : pieces)
        reader.add(piece);
    return reader;
}

// For example, "ab\n" becomes the three pieces "a", "b" and "\n", which tries every split point of
// the line.
QList<QByteArray> oneByteEach(const QByteArray& bytes)
{
    QList<QByteArray> pieces;
    for (char c : bytes)
        pieces << QByteArray(1, c);
    return pieces;
}

} // namespace

TEST(RequestReader, AVerdictDependsOnTheBytesNotOnTheirPieces)
{
    struct Row {
        const char* name;
        QByteArray bytes;
        Verdict verdict;
        QByteArray token;
    };
    const QByteArray longest = "summon " + QByteArray(512, 't');
    // The limit rows bracket kLongestRequest. That many bytes without a newline still wait, one
    // byte more is refused, and a line whose token alone is that long is refused too.
    const Row rows[] = {
        {"request", "summon abc\n", Verdict::Summoned, "abc"},
        {"without token", "summon\n", Verdict::Summoned, ""},
        {"bytes after the line are ignored", "summon abc\nsummon def\n", Verdict::Summoned, "abc"},
        {"longest token", longest + '\n', Verdict::Summoned, QByteArray(512, 't')},
        {"no line yet", "summon abc", Verdict::Waiting, ""},
        {"another line", "hello\n", Verdict::Refused, ""},
        {"carriage return in the token", "summon abc\r\n", Verdict::Refused, ""},
        {"too long, no line", QByteArray(RequestReader::kLongestRequest + 1, 's'), Verdict::Refused, ""},
        {"too long a line", "summon " + QByteArray(RequestReader::kLongestRequest, 'x') + '\n', Verdict::Refused,
         ""},
        {"just short enough, still waiting", QByteArray(RequestReader::kLongestRequest, 's'), Verdict::Waiting, ""},
    };
    for (const Row& row : rows) {
        // The failure message prints the piece count, which tells the one-piece run from the
        // byte-by-byte run.
        for (const QList<QByteArray>& pieces : {QList<QByteArray>{row.bytes}, oneByteEach(row.bytes)}) {
            const RequestReader reader = readPieces(pieces);
            EXPECT_EQ(reader.verdict(), row.verdict) << row.name << " in " << pieces.size() << " pieces";
            EXPECT_EQ(reader.token(), row.token) << row.name;
        }
    }
}
