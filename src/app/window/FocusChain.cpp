/*
 * Links neighbours pairwise; fewer than two widgets change nothing.
 */
#include "FocusChain.h"

#include <QWidget>

void FocusChain::link(const QList<QWidget*>& widgets)
{
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}
