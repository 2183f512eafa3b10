#pragma once

#include <QStringList>

#include <span>

class QObject;

namespace content {

// One property of a control as the window's layout stores it: the property's
// name and its value written out, enumerators and colours by name
// ("jstWaggle", "clGray", "fsBold|fsUnderline"), numbers and "true" as text.
struct PropertySetting {
    const char* name;
    const char* value;
};

// Sets each property of `object` by name through Qt's property system, in
// order. Returns what could not be set (a name the object lacks, a value its
// type does not take), so that a slip in a table does not pass in silence.
QStringList applySettings(QObject& object, std::span<const PropertySetting> settings);

} // namespace content
