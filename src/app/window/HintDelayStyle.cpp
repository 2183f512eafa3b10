/*
 * Wraps the named base style and answers the tooltip wake-up delay itself; every other hint passes
 * through.
 */
#include "HintDelayStyle.h"

HintDelayStyle::HintDelayStyle(const QString& baseStyle, int delayMs)
    : QProxyStyle(baseStyle)
    , m_delayMs(delayMs)
{
}

int HintDelayStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return m_delayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
