/*
 * Gives widgets of two classes, matched by exact class name, an accessible interface with a fixed
 * role. Objects of other classes, and non-widgets, get nothing from this factory.
 */
#include "PaintedWidgetAccessible.h"

#include <QWidget>

#include <array>
#include <string_view>

namespace {

struct PaintedRole {
    std::string_view className;
    QAccessible::Role role;
};

constexpr std::array kPaintedRoles{
    PaintedRole{"qtshape::ShapeWidget", QAccessible::Graphic},
    PaintedRole{"content::GraphicLabel", QAccessible::StaticText},
};

} // namespace

QAccessibleInterface* PaintedWidgetAccessible::factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    for (const PaintedRole& painted : kPaintedRoles) {
        if (className == QLatin1String(painted.className.data(), qsizetype(painted.className.size())))
            return new PaintedWidgetAccessible(static_cast<QWidget*>(object), painted.role);
    }
    return nullptr;
}

void PaintedWidgetAccessible::install()
{
    // The static local's initialiser runs only on the first call, so the factory is installed once
    // however often install() is called.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
