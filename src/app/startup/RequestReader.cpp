/*
 * Gathers a peer's bytes until a line break, keeping at most kLongestRequest + 1, so 1025 bytes
 * without a break mean Refused; HandOver::tokenOf then judges the line.
 */
#include "RequestReader.h"

#include "HandOver.h"

#include <algorithm>

RequestReader::Verdict RequestReader::add(QByteArrayView bytes)
{
    if (m_verdict != Verdict::Waiting)
        return m_verdict;
    // Never more than a request and one piece kept, whatever a peer sends.
    m_received.append(bytes.first(std::min(bytes.size(), kLongestRequest + 1 - m_received.size())));
    const qsizetype end = m_received.indexOf('\n');
    if (end < 0) {
        if (m_received.size() > kLongestRequest)
            m_verdict = Verdict::Refused;
        return m_verdict;
    }
    const std::optional<QByteArray> token = HandOver::tokenOf(QByteArrayView(m_received).first(end));
    m_verdict = token ? Verdict::Summoned : Verdict::Refused;
    m_token = token.value_or(QByteArray());
    // Bytes after the line are dropped, and the verdict stays final.
    m_received.clear();
    return m_verdict;
}
