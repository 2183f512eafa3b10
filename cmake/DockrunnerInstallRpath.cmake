# dockrunner_install_rpath(TARGET DESTINATION)
# An installed program or plugin that links the shared shape library finds it
# beside itself, relative to where it is installed, when the library folder
# is not one the dynamic loader searches anyway (a prefix such as ~/.local or
# a test's temporary one). Under /usr nothing is added.
function(dockrunner_install_rpath target destination)
  list(FIND CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES "${CMAKE_INSTALL_FULL_LIBDIR}" system)
  if(NOT system EQUAL -1)
    return()
  endif()
  cmake_path(ABSOLUTE_PATH destination BASE_DIRECTORY /prefix OUTPUT_VARIABLE from)
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_LIBDIR BASE_DIRECTORY /prefix OUTPUT_VARIABLE to)
  file(RELATIVE_PATH relative ${from} ${to})
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${relative}")
endfunction()
