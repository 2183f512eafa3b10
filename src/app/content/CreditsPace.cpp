/*
 * Keeps the text's steps as a count fixed at the last action, plus the steps timed since it moved
 * on.
 */
#include "CreditsPace.h"

#include "CreditsCycle.h"

#include <algorithm>

namespace content {

int64_t CreditsPace::stepsAt(int64_t nowMs) const
{
    // Steps count only from the later of the last action and the resume time: after moveTo(1000,
    // 40), stepsAt(4100) is 40 + 100 / 50 = 42.
    const int64_t movingSince = std::max(m_sinceMs, m_resumeMs);
    if (nowMs <= movingSince)
        return m_steps;
    return m_steps + (nowMs - movingSince) / CreditsCycle::kStepMs;
}

void CreditsPace::hold(int64_t nowMs)
{
    moveTo(nowMs, stepsAt(nowMs));
}

void CreditsPace::move(int64_t nowMs, int64_t steps)
{
    moveTo(nowMs, stepsAt(nowMs) + steps);
}

void CreditsPace::moveTo(int64_t nowMs, int64_t steps)
{
    m_steps = steps;
    m_sinceMs = nowMs;
    m_resumeMs = nowMs + kResumeMs;
}

} // namespace content
