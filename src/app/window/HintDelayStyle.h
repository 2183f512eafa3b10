#pragma once

#include <QProxyStyle>

// The application's style with its own delay before a hint shows.
class HintDelayStyle final : public QProxyStyle {
    Q_OBJECT

public:
    HintDelayStyle(const QString& baseStyle, int delayMs);

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

private:
    int m_delayMs;
};
