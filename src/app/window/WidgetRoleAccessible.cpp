/*
 * Gives three named widget classes a fixed accessible role by matching the class name Qt passes to
 * the factory against a small table; any other class, or an object that is not a widget, gets
 * null.
 */
#include "WidgetRoleAccessible.h"

#include <QWidget>

#include <array>
#include <string_view>

namespace {

struct WidgetRole {
    std::string_view className;
    QAccessible::Role role;
};

constexpr std::array kWidgetRoles{
    WidgetRole{"TMainFrm", QAccessible::Window},
    WidgetRole{"qtshape::ShapeWidget", QAccessible::Graphic},
    WidgetRole{"content::GraphicLabel", QAccessible::StaticText},
};

} // namespace

QAccessibleInterface* WidgetRoleAccessible::factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    for (const WidgetRole& row : kWidgetRoles) {
        if (className == QLatin1String(row.className.data(), qsizetype(row.className.size())))
            return new WidgetRoleAccessible(static_cast<QWidget*>(object), row.role);
    }
    return nullptr;
}

void WidgetRoleAccessible::install()
{
    // The static's initializer runs once, however often install is called.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
