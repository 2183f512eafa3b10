#pragma once

#include <QAccessibleWidget>

// Widgets that paint what they show themselves, for assistive technology:
// a plain widget would be an unnamed "filler". The Main page's picture (the
// shape control) is an image and its 3-D title a label, each named by its
// accessible name.
class PaintedWidgetAccessible final : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // For QAccessible::installFactory; installed once, by install().
    static QAccessibleInterface* factory(const QString& className, QObject* object);
    static void install();
};
