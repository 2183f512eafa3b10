# Installs the build into a fresh prefix and checks the installed tree as a
# desktop sees it: the programs, the desktop entry and its icon in every size,
# the AppStream metadata tied to the entry, the documents and the plugin.
#
# cmake -DBUILD_DIR=... -DPREFIX=... -DICON_SIZES="16;22;..." -DSOUND_PLUGIN=path/from/bin
#       -DTRANSLATIONS=path/from/bin [-DPLUGIN=rel/path]
#       [-DAPPSTREAMCLI=/usr/bin/appstreamcli] -P CheckInstall.cmake

set(failures)
macro(fail message)
  list(APPEND failures "${message}")
endmacro()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}): ${errors}")
endif()

set(expected
  bin/dockrunner
  bin/dockrunner-shape
  share/applications/dockrunner.desktop
  share/metainfo/io.github.dockrunner.Dockrunner.metainfo.xml
  share/doc/dockrunner/README.md
  share/doc/dockrunner/LICENSE)
if(PLUGIN)
  list(APPEND expected "${PLUGIN}")
endif()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}")
    fail("missing ${file}")
  endif()
endforeach()
# The installed programs run from where they are (the launcher needs a display).
execute_process(COMMAND "${PREFIX}/bin/dockrunner-shape" --help
  RESULT_VARIABLE status OUTPUT_VARIABLE help ERROR_QUIET)
if(NOT status EQUAL 0 OR NOT help MATCHES "^Usage: dockrunner-shape")
  fail("bin/dockrunner-shape --help does not run (${status})")
endif()
execute_process(COMMAND test -x "${PREFIX}/bin/dockrunner" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail("bin/dockrunner is not executable")
endif()
# The launcher loads its sound plugin from this path relative to itself.
cmake_path(SET soundPlugin NORMALIZE "${PREFIX}/bin/${SOUND_PLUGIN}")
cmake_path(IS_PREFIX PREFIX "${soundPlugin}" NORMALIZE underPrefix)
if(NOT EXISTS "${soundPlugin}" OR NOT underPrefix)
  fail("the sound plugin is not at bin/${SOUND_PLUGIN}, where the launcher looks for it")
endif()
# And its catalogues, one for each language it is translated into.
cmake_path(SET translations NORMALIZE "${PREFIX}/bin/${TRANSLATIONS}")
if(NOT EXISTS "${translations}/dockrunner_de.qm")
  fail("the German catalogue is not in bin/${TRANSLATIONS}, where the launcher looks for it")
endif()

# Each icon is a PNG of the size its folder names, with an alpha channel:
# the signature, then the IHDR chunk's width, height, bit depth and colour type.
foreach(size IN LISTS ICON_SIZES)
  set(icon "share/icons/hicolor/${size}x${size}/apps/dockrunner.png")
  if(NOT EXISTS "${PREFIX}/${icon}")
    fail("missing ${icon}")
    continue()
  endif()
  file(READ "${PREFIX}/${icon}" header LIMIT 26 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 24 8 chunk)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  string(SUBSTRING "${header}" 48 4 depthAndColour)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
    fail("${icon} is not a PNG image")
    continue()
  endif()
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    fail("${icon} is ${width} x ${height}")
  endif()
  if(NOT depthAndColour STREQUAL "0806")
    fail("${icon} is not 8-bit RGBA (bit depth and colour type ${depthAndColour})")
  endif()
endforeach()

# The entry starts a program and shows an icon that are both installed.
file(STRINGS "${PREFIX}/share/applications/dockrunner.desktop" entry)
set(entryRuns)
set(entryShows)
foreach(line IN LISTS entry)
  if(line MATCHES "^Exec=([^ ]+)")
    set(entryRuns "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^Icon=(.+)$")
    set(entryShows "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT entryRuns OR NOT EXISTS "${PREFIX}/bin/${entryRuns}")
  fail("the desktop entry runs '${entryRuns}', which is not installed")
endif()
if(NOT entryShows OR NOT EXISTS "${PREFIX}/share/icons/hicolor/48x48/apps/${entryShows}.png")
  fail("the desktop entry shows the icon '${entryShows}', which is not installed")
endif()

# The metadata's launchable is the installed entry.
if(APPSTREAMCLI)
  execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net "${PREFIX}"
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT status EQUAL 0)
    fail("appstreamcli validate-tree: ${report}")
  endif()
else()
  message(STATUS "appstreamcli not found: the installed metadata's links are not checked")
endif()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "installed tree under ${PREFIX}:\n  ${text}")
endif()
message(STATUS "installed tree under ${PREFIX}: all in place")
