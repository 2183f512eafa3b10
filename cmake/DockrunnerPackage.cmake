# Debian packages: `cpack -G DEB` in the build folder makes dockrunner (the
# launcher, dockrunner-shape and their desktop files) and, when the plugin is
# built, dockrunner-designer-plugin for Qt Designer, apart so that users of
# the launcher do not get a developer's tool.
set(DOCKRUNNER_PACKAGE_MAINTAINER "Dockrunner developers <dockrunner@example.org>"
    CACHE STRING "Maintainer named in the packages")

set(CPACK_PACKAGE_NAME dockrunner)
set(CPACK_PACKAGE_VENDOR "Dockrunner developers")
set(CPACK_PACKAGE_CONTACT "${DOCKRUNNER_PACKAGE_MAINTAINER}")
# Empty, so that CPack does not put one summary before both packages' own.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY dockrunner)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DOCKRUNNER_PACKAGE_MAINTAINER}")
# The libraries the programs link come from dpkg-shlibdeps (dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_LAUNCHER_PACKAGE_NAME dockrunner)
set(CPACK_DEBIAN_LAUNCHER_PACKAGE_SECTION utils)
# The window names Windows fonts; these are the look-alikes fontconfig picks.
set(CPACK_DEBIAN_LAUNCHER_PACKAGE_RECOMMENDS "fonts-liberation, fonts-dejavu-core")
# The first line is the package's summary; an empty line starts a paragraph.
set(CPACK_DEBIAN_LAUNCHER_DESCRIPTION "small desktop program launcher
Dockrunner is one small window with sixteen buttons that start programs of
your choice and eight buttons for the desktop's standard tools (editor, file
manager, paint program, browser, calculator, character map, on-screen
keyboard, settings). F10 opens pages to configure the buttons, keep a list
of web sites and read the help. Its settings are two plain text files in the
folder it starts in; the desktop entry starts it in the home folder.

The package also holds dockrunner-shape, which renders Dockrunner's shape
control to PNG images or to a text trace of its drawing requests.")

set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME dockrunner-designer-plugin)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_ENHANCES designer-qt6)
set(CPACK_DEBIAN_DESIGNER_DESCRIPTION "Qt Designer plugin for the Dockrunner shape widget
Puts qtshape::ShapeWidget, the shape control of Dockrunner, in the widget box
of Qt Designer under Dockrunner: 69 outline shapes filled with a brush or a
two-colour gradient in 26 band layouts, chosen by name in the property
editor and drawn live on the form.")

include(CPack)
