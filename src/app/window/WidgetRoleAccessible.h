#pragma once

#include <QAccessibleWidget>

// The roles of the window's own widgets for assistive technology, where a
// plain widget would be a "filler": the window itself is a frame, the Main
// page's picture (the shape control) an image and its 3-D title a label,
// each named by its accessible name (the window by its title).
class WidgetRoleAccessible final : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // For QAccessible::installFactory; installed once, by install().
    static QAccessibleInterface* factory(const QString& className, QObject* object);
    static void install();
};
