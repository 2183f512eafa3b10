# Debian packages: scripts/debian-packages configures a build for /usr with
# DOCKRUNNER_DEBIAN_LAYOUT on and runs `cpack -G DEB` in it. One package per
# install component:
#   launcher     dockrunner                    the launcher, dockrunner-shape, desktop files
#   library      libdockrunnershape0           the shape control's shared library
#   development  libdockrunnershape-dev        its headers, CMake package, pkg-config file, reference
#   designer     dockrunner-designer-plugin    the Qt Designer plugin
#   qml          qml6-module-dockrunner-shape  the QML module Dockrunner.Shape
set(DOCKRUNNER_PACKAGE_MAINTAINER "Dockrunner developers <dockrunner@example.org>"
    CACHE STRING "Maintainer named in the packages")

set(CPACK_PACKAGE_NAME dockrunner)
set(CPACK_PACKAGE_VENDOR "Dockrunner developers")
set(CPACK_PACKAGE_CONTACT "${DOCKRUNNER_PACKAGE_MAINTAINER}")
# Empty, so that CPack does not put one summary before every package's own.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY dockrunner)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL launcher library development)
if(DOCKRUNNER_DESIGNER_PLUGIN)
  list(APPEND CPACK_COMPONENTS_ALL designer)
endif()
if(DOCKRUNNER_QML_MODULE)
  list(APPEND CPACK_COMPONENTS_ALL qml)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DOCKRUNNER_PACKAGE_MAINTAINER}")
# The system libraries come from dpkg-shlibdeps (dpkg-dev); our own library
# is found in the build tree and depended on as a component, at this version.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A shlibs file for every library with a soname: the shape library alone.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/src/dockrunnershape)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_LAUNCHER_DEPENDS library)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS library)
set(CPACK_COMPONENT_DESIGNER_DEPENDS library)
set(CPACK_COMPONENT_QML_DEPENDS library)

set(CPACK_DEBIAN_LAUNCHER_PACKAGE_NAME dockrunner)
set(CPACK_DEBIAN_LAUNCHER_PACKAGE_SECTION utils)
# The window names Windows fonts; these are the look-alikes fontconfig picks.
# In a Wayland session Qt draws the window as a native client with qt6-wayland.
set(CPACK_DEBIAN_LAUNCHER_PACKAGE_RECOMMENDS "fonts-liberation, fonts-dejavu-core, qt6-wayland")
# The first line is the package's summary; an empty line starts a paragraph.
set(CPACK_DEBIAN_LAUNCHER_DESCRIPTION "small desktop program launcher
Dockrunner is one small window with sixteen buttons that start programs of
your choice and eight buttons for the desktop's standard tools (editor, file
manager, paint program, browser, calculator, character map, on-screen
keyboard, settings). F10 opens pages to configure the buttons, keep a list
of web sites and read the help.

Its settings are two plain text files in its data folder: the folder it is
started in, the one named by --data-dir, or ~/.config/dockrunner
($XDG_CONFIG_HOME/dockrunner) when it is started from the desktop's menu.
A second start with the same folder brings the running launcher to the front.

The package also holds dockrunner-shape, which renders Dockrunner's shape
control to PNG images or to a text trace of its drawing requests.")

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libdockrunnershape0)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LIBRARY_DESCRIPTION "Dockrunner shape control for Qt - library
A Qt 6 widget that draws one of 69 outline shapes with a pen, filled with a
brush or with a two-colour gradient in 26 band layouts, with a rotated
caption, drawn with the pixel rules of a Windows device context.

This package holds the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libdockrunnershape-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "qt6-base-dev")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "Dockrunner shape control for Qt - development files
A Qt 6 widget that draws one of 69 outline shapes with a pen, filled with a
brush or with a two-colour gradient in 26 band layouts, with a rotated
caption.

This package holds the headers, the CMake package (find_package of
DockrunnerShape gives DockrunnerShape::Shape), the pkg-config file and the
reference documentation as a help file for Qt Creator.")

set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME dockrunner-designer-plugin)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_ENHANCES designer-qt6)
set(CPACK_DEBIAN_DESIGNER_DESCRIPTION "Qt Designer plugin for the Dockrunner shape widget
Puts qtshape::ShapeWidget, the shape control of Dockrunner, in the widget box
of Qt Designer under Dockrunner: 69 outline shapes filled with a brush or a
two-colour gradient in 26 band layouts, chosen by name in the property
editor and drawn live on the form.")

set(CPACK_DEBIAN_QML_PACKAGE_NAME qml6-module-dockrunner-shape)
set(CPACK_DEBIAN_QML_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_QML_PACKAGE_DEPENDS "qml6-module-qtquick")
set(CPACK_DEBIAN_QML_DESCRIPTION "Dockrunner shape control for Qt Quick
The QML module Dockrunner.Shape: ShapeItem draws one of 69 outline shapes
with a pen, filled with a brush or with a two-colour gradient in 26 band
layouts, with the same pixels as the shape widget.")

# The library's postinst and postrm that CPack writes call ldconfig; Debian
# runs it through a dpkg trigger instead (scripts/debian-packages repacks).
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/LdconfigTrigger.cmake)

include(CPack)
