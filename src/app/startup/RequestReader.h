#pragma once

#include <QByteArray>
#include <QByteArrayView>

// What a peer of the hand-over socket has sent so far, read as a later
// start's request. The bytes come in whatever pieces the socket gives; the
// verdict depends only on the bytes, never on how they were cut.
class RequestReader {
public:
    enum class Verdict {
        Waiting,  // no whole line yet
        Summoned, // a request: token() is the later start's activation token
        Refused,  // not a request, or more than a request may be
    };

    // Takes the next bytes; once the verdict is not Waiting, later bytes are
    // ignored.
    Verdict add(QByteArrayView bytes);
    Verdict verdict() const { return m_verdict; }
    const QByteArray& token() const { return m_token; }

    // A request is one short line; a peer that sends more is not a launcher.
    static constexpr qsizetype kLongestRequest = 1024;

private:
    QByteArray m_received;
    QByteArray m_token;
    Verdict m_verdict = Verdict::Waiting;
};
