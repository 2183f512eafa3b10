#include "ShapeWidgetPlugin.h"

#include "dockrunnershape/ShapeWidget.h"

#include <QIcon>

ShapeWidgetPlugin::ShapeWidgetPlugin(QObject* parent) : QObject(parent) {}

// The name is what uic writes into generated code, so it carries the namespace.
QString ShapeWidgetPlugin::name() const { return QStringLiteral("qtshape::ShapeWidget"); }
QString ShapeWidgetPlugin::group() const { return QStringLiteral("Dockrunner"); }
QString ShapeWidgetPlugin::toolTip() const { return QStringLiteral("Dockrunner shape"); }

QString ShapeWidgetPlugin::whatsThis() const
{
    return QStringLiteral("One of 69 outline shapes, filled with a brush or a two-colour gradient "
                          "in 26 band layouts, with an optional rotated caption.");
}

// The path under the installed include folder, as a form's generated code includes it.
QString ShapeWidgetPlugin::includeFile() const { return QStringLiteral("dockrunnershape/ShapeWidget.h"); }

QIcon ShapeWidgetPlugin::icon() const
{
    QIcon icon;
    for (int size : {22, 32})
        icon.addFile(QStringLiteral(":/dockrunner-designer/%1x%1/apps/dockrunner.png").arg(size), QSize(size, size));
    return icon;
}

bool ShapeWidgetPlugin::isContainer() const { return false; }

QWidget* ShapeWidgetPlugin::createWidget(QWidget* parent) { return new qtshape::ShapeWidget(parent); }

bool ShapeWidgetPlugin::isInitialized() const { return m_initialized; }

void ShapeWidgetPlugin::initialize(QDesignerFormEditorInterface*) { m_initialized = true; }

// A new shape on a form starts at the control's own size, 65 x 65.
QString ShapeWidgetPlugin::domXml() const
{
    return QStringLiteral(R"(<ui language="c++" displayname="Shape">
 <widget class="qtshape::ShapeWidget" name="shape">
  <property name="geometry">
   <rect>
    <x>0</x>
    <y>0</y>
    <width>65</width>
    <height>65</height>
   </rect>
  </property>
 </widget>
</ui>
)");
}
