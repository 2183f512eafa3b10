#include "PropertySetting.h"

#include "dockrunnershape/Color.h"
#include "dockrunnershape/QtColor.h"

#include <QColor>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>

namespace content {

namespace {

// Colours are stored as the control's colour names or values, which Qt's own
// string conversion does not know; everything else converts from the text.
std::optional<QVariant> ValueFor(const QMetaProperty& property, const char* text)
{
    if (property.metaType() != QMetaType::fromType<QColor>())
        return QVariant(QString::fromUtf8(text));
    const std::optional<shape::TColor> color = shape::ParseColor(text);
    if (!color)
        return std::nullopt;
    return QVariant(qtshape::ToQColor(*color));
}

} // namespace

QStringList applySettings(QObject& object, std::span<const PropertySetting> settings)
{
    QStringList failed;
    const QMetaObject* meta = object.metaObject();
    for (const PropertySetting& setting : settings) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(setting.name));
        const std::optional<QVariant> value = property.isValid() ? ValueFor(property, setting.value) : std::nullopt;
        if (!value || !property.write(&object, *value))
            failed << QStringLiteral("%1 = %2").arg(QLatin1String(setting.name), QString::fromUtf8(setting.value));
    }
    return failed;
}

} // namespace content
