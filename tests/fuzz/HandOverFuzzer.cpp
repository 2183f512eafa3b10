// Fuzzes the hand-over's request reading: what any peer of the socket may
// send. The input's first byte sets the size of the pieces it arrives in;
// the verdict must not depend on them, a token must be one a line can carry,
// and whatever a later start is given as its token must make a request that
// reads back.

#include "startup/HandOver.h"
#include "startup/RequestReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "hand-over request broke: %s\n", what);
        std::abort();
    }
}

bool isTokenByte(char c)
{
    return c > ' ' && c < 0x7f;
}

RequestReader readInPieces(QByteArrayView bytes, qsizetype pieceSize)
{
    RequestReader reader;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
        reader.add(bytes.sliced(at, std::min(pieceSize, bytes.size() - at)));
    return reader;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const RequestReader whole = readInPieces(bytes, std::max<qsizetype>(bytes.size(), 1));
    const RequestReader pieces = readInPieces(bytes, data[0] % 16 + 1);
    require(whole.verdict() == pieces.verdict(), "the pieces changed the verdict");
    require(whole.token() == pieces.token(), "the pieces changed the token");
    require(whole.token().size() <= 512, "a token longer than a request may carry");
    require(std::all_of(whole.token().begin(), whole.token().end(), isTokenByte), "a token byte a line cannot carry");

    RequestReader sent;
    sent.add(HandOver::request(bytes.toByteArray()));
    require(sent.verdict() == RequestReader::Verdict::Summoned, "a later start's request was refused");
    return 0;
}
